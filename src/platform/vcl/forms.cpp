// Forms: the stored settings, loading from the form stream, scaling, create and destroy.
#include "vcl/forms.h"

#include "vcl/filer.h"
#include "vcl/gdiutil.h"

namespace {

// Turns a stored form into a live one and ends it again. InitFromStream decodes the bytes, lets
// TReader set the properties through ReadProperty, scales the result to the screen, runs OnCreate
// and only then shows the form. Values set while loading are what ScaleForScreen works from, so
// scaling has to follow ReadRoot and come before OnCreate, which then sees final sizes. DoDestroy
// is the counterpart of DoCreate and runs OnDestroy once, guarded by FDestroyed.
bool IsClassName(const std::string& s) { return s.size() <= 200 && filer::IsIdent(s, false); }

// The height of a line of text in this font on the screen.
int TextLineHeight(TFont& font) {
    // A result of 0 means the height could not be measured, and ScaleForScreen then leaves the
    // layout as it is. The DC is declared before the font selection, so the selection ends first,
    // while the DC still exists.
    vclgdi::ScreenDC screen;
    if (!screen.Get()) return 0;
    vclgdi::Selected selected(screen.Get(), font.Handle());
    TEXTMETRICW tm{};
    if (!GetTextMetricsW(screen.Get(), &tm)) return 0;
    return tm.tmHeight;
}

constexpr int kMaxClient = 1 << 16;

}  // namespace

TCustomForm::TCustomForm(TComponent* AOwner) : TScrollingWinControl(AOwner) {
    FVisible = false;  // shown by Show, Run or Visible := True
    FParentFont = false;
}

// OnDestroy runs first, while the window and the components are still there for the handler.
// Clearing FMainForm keeps MainForm() from returning a pointer to a freed form.
TCustomForm::~TCustomForm() {
    if (!FDestroyed) DoDestroy();
    DestroyHandle();
    if (Application && Application->FMainForm == this) Application->FMainForm = nullptr;
}

void TCustomForm::InitFromResource(const std::wstring& resourceName, const TPublishedTable& table) {
    InitFromStream(LoadResourceBytes(resourceName.c_str()), table);
}

void TCustomForm::InitFromStream(const std::string& bytes, const TPublishedTable& table) {
    const TStoredComponent stored = ReadFormStream(bytes);
    // A stored name that is no plain identifier, or is longer than 200 characters, leaves the
    // default window class name in place.
    if (IsClassName(stored.className)) FWindowClass = Wide(stored.className);
    TReader reader(this, table);
    reader.ReadRoot(stored);
    ScaleForScreen();
    // OldCreateOrder only tells when OnCreate runs relative to the constructors
    // of derived classes, which add nothing here: both orders end the same.
    DoCreate();
    if (FShowAfterLoad) {
        // SetVisible only records the wish during loading; it is carried out here, after OnCreate.
        FShowAfterLoad = false;
        SetVisible(true);
    }
}

void TCustomForm::ScaleForScreen() {
    const int screen = TScreen::PixelsPerInch();
    // Equal densities need no work. FPixelsPerInch is the divisor below; ReadProperty keeps it at
    // 1 or more.
    if (!FScaled || screen <= 0 || screen == FPixelsPerInch) return;
    // For example, a height of -11 stored at 96 becomes -14 on a 120 screen: -11 * 120 / 96 =
    // -13.75, rounded.
    FFont.SetHeight(
        MulDiv(FFont.Height(), screen, FPixelsPerInch));  // children with ParentFont follow
    const int lineHeight = TextLineHeight(FFont);
    if (lineHeight > 0 && FTextHeight > 0 && lineHeight != FTextHeight) {
        // A copy, so that the loop does not depend on FControls staying unchanged during
        // ChangeScale.
        const std::vector<TControl*> children = FControls;
        for (TControl* c : children) c->ChangeScale(lineHeight, FTextHeight);
        // The children are scaled already: the anchors must not move them again.
        FClientWidth = MulDiv(FClientWidth, lineHeight, FTextHeight);
        FClientHeight = MulDiv(FClientHeight, lineHeight, FTextHeight);
        // The fields already hold the new size, so SetClientSize sees no change and makes no
        // Resized call of its own.
        if (FHandle) SetClientSize(FClientWidth, FClientHeight);
        FTextHeight = lineHeight;
    }
    // Records the density the form now has, so a second call returns early instead of scaling
    // twice.
    FPixelsPerInch = screen;
}

void TCustomForm::DoCreate() {
    if (!OnCreate) return;
    try {
        OnCreate(this);
    } catch (...) {
        // The error box, then the form is made all the same.
        if (Application) Application->HandleException();
    }
}

void TCustomForm::DoDestroy() {
    if (FDestroyed) return;
    // Set before the handler runs, so a handler that throws or leads back here is not run again.
    FDestroyed = true;
    if (!OnDestroy) return;
    try {
        OnDestroy(this);
    } catch (...) {
        if (Application) Application->HandleException();
    }
}

// Names not handled here go on to the base class, whose answer is returned. The index found in a
// name array is cast to the enum, so each array must keep the enum's order: bsDialog is entry 3 in
// both.
bool TCustomForm::ReadProperty(const std::string& name, const TValue& value, TReader& reader) {
    static const char* const kBorderStyles[] = {"bsNone",   "bsSingle",     "bsSizeable",
                                                "bsDialog", "bsToolWindow", "bsSizeToolWin"};
    static const char* const kPositions[] = {"poDesigned", "poDefault", "poDefaultPosOnly",
                                             "poDefaultSizeOnly", "poScreenCenter"};
    static const char* const kWindowStates[] = {"wsNormal", "wsMinimized", "wsMaximized"};
    if (name == "ClientWidth") {
        // Width and height arrive as separate properties, so each call passes the other side as it
        // stands.
        SetClientSize(IntIn(value, 0, kMaxClient), FClientHeight);
    } else if (name == "ClientHeight") {
        SetClientSize(FClientWidth, IntIn(value, 0, kMaxClient));
    } else if (name == "BorderStyle") {
        FBorderStyle =
            static_cast<TFormBorderStyle>(IdentIndex(value, kBorderStyles, L"property value"));
    } else if (name == "BorderIcons") {
        // Listed in the order of the TBorderIcon bits 1, 2, 4 and 8, since the result is a bit
        // mask.
        static const char* const kBorderIconNames[] = {"biSystemMenu", "biMinimize", "biMaximize",
                                                       "biHelp"};
        FBorderIcons = SetFlags(value, kBorderIconNames, L"border icon");
    } else if (name == "AlphaBlend") {
        FAlphaBlend = value.AsBool();
    } else if (name == "AlphaBlendValue") {
        FAlphaBlendValue = IntIn(value, 0, 255);
    } else if (name == "Position") {
        FPosition = static_cast<TPosition>(IdentIndex(value, kPositions, L"property value"));
    } else if (name == "WindowState") {
        FWindowState =
            static_cast<TWindowState>(IdentIndex(value, kWindowStates, L"property value"));
    } else if (name == "OldCreateOrder") {
        FOldCreateOrder = value.AsBool();
    } else if (name == "PixelsPerInch") {
        FPixelsPerInch = IntIn(value, 1, 10000);
    } else if (name == "TextHeight") {
        FTextHeight = IntIn(value, 1, 10000);
    } else if (name == "Scaled") {
        FScaled = value.AsBool();
    } else if (name == "OnCreate" || name == "OnDestroy") {
        TNotifyEvent& event = name == "OnCreate" ? OnCreate : OnDestroy;
        event = reader.ReadEvent(value);
    } else if (name == "Icon") {
        // The form's own icon; the windows show the application's.
        if (value.kind != TValue::Kind::Binary) throw EReadError(L"Binary value expected");
    } else {
        return TScrollingWinControl::ReadProperty(name, value, reader);
    }
    return true;
}
