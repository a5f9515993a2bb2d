// Zembrot: counts how long today a watched web site stays in the foreground browser.
#include <windows.h>

#include "unit_zembrot.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    Application->Initialize();
    Application->MainFormOnTaskBar = true;
    Application->CreateForm(Form1);
    Application->Run();
    return 0;
}
