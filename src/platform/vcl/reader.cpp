// Reading a stored form into its root component: creating the children, filling
// the root's fields and binding handlers by name.
#include <windows.h>

#include "rtl/sysstr.h"
#include "vcl/classes.h"

// ---- TPublishedTable --------------------------------------------------------------

const TPublishedTable::Factory* TPublishedTable::FindClass(const std::string& className) const {
    auto it = FClasses.find(className);
    return it == FClasses.end() ? nullptr : &it->second;
}

bool TPublishedTable::HasField(const std::string& name) const { return FFields.count(name) != 0; }

bool TPublishedTable::AssignField(TComponent* root, const std::string& name, TComponent* c) const {
    auto it = FFields.find(name);
    return it != FFields.end() && it->second(root, c);
}

TNotifyEvent TPublishedTable::FindMethod(TComponent* root, const std::string& name) const {
    auto it = FMethods.find(name);
    return it == FMethods.end() ? TNotifyEvent() : it->second(root);
}

// ---- TReader ----------------------------------------------------------------------

TNotifyEvent TReader::FindMethod(const std::string& name) const {
    TNotifyEvent handler = FTable.FindMethod(FRoot, name);
    if (!handler) throw EReadError(L"Method " + Wide(name) + L" not found");
    return handler;
}

TNotifyEvent TReader::ReadEvent(const TValue& value) const {
    return value.kind == TValue::Kind::Nil ? TNotifyEvent() : FindMethod(value.AsIdent());
}

// Loaded() runs once the whole tree is read: the children in the order they
// were read (a parent before its nested children), the root last, so that the
// root's Loaded sees every component set up. After a failure the components
// made so far stay with the root, which frees them; none gets Loaded().
void TReader::ReadRoot(const TStoredComponent& stored) {
    FLoaded.clear();
    FRoot->SetName(stored.name);
    ReadComponent(FRoot, stored);
    std::vector<TComponent*> loaded;
    loaded.swap(FLoaded);
    for (TComponent* c : loaded) c->Loaded();
    FRoot->Loaded();
}

// Reads the settings of c, then makes and reads its stored children.
void TReader::ReadComponent(TComponent* c, const TStoredComponent& stored) {
    c->BeginLoading();
    ReadProperties(c, stored);
    for (const TStoredComponent& s : stored.children) {
        const TPublishedTable::Factory* make = FTable.FindClass(s.className);
        if (!make) throw EReadError(L"Class " + Wide(s.className) + L" not found");
        TComponent* child = (*make)(FRoot);
        child->SetName(s.name);
        child->SetStreamParent(c);
        // A component without a field is fine; a field of another class is not.
        if (!s.name.empty() && !FTable.AssignField(FRoot, s.name, child) && FTable.HasField(s.name))
            throw EReadError(L"Error reading " + Wide(s.name) + L": the field " + Wide(s.name) +
                             L" cannot hold a " + Wide(s.className));
        FLoaded.push_back(child);
        ReadComponent(child, s);
    }
}

void TReader::ReadProperties(TComponent* c, const TStoredComponent& stored) {
    for (const TStoredProperty& p : stored.properties) {
        std::wstring where = L"Error reading " + Wide(stored.name) + L"." + Wide(p.name) + L": ";
        // "Caption.Font.Name": through the nested persistents to the last part.
        TPersistent* target = c;
        std::size_t start = 0, dot;
        while (target && (dot = p.name.find('.', start)) != std::string::npos) {
            target = target->SubProperty(p.name.substr(start, dot - start));
            start = dot + 1;
        }
        bool known = false;
        try {
            known = target && target->ReadProperty(p.name.substr(start), p.value, *this);
        } catch (const EReadError& e) {
            throw EReadError(where + e.Message());
        }
        if (!known) throw EReadError(where + L"Property " + Wide(p.name) + L" does not exist");
    }
}

// ---- Resources --------------------------------------------------------------------

std::string LoadResourceBytes(const wchar_t* name) {
    HRSRC info = FindResourceW(nullptr, name, MAKEINTRESOURCEW(10) /* RT_RCDATA */);
    HGLOBAL data = info ? LoadResource(nullptr, info) : nullptr;
    const void* bytes = data ? LockResource(data) : nullptr;
    if (!bytes)
        throw EReadError(L"Resource " +
                         (IS_INTRESOURCE(name)
                              ? L"#" + IntToStr(reinterpret_cast<std::uintptr_t>(name))
                              : std::wstring(name)) +
                         L" not found");
    // Resources live as long as the module: nothing to free.
    return std::string(static_cast<const char*>(bytes), SizeofResource(nullptr, info));
}
