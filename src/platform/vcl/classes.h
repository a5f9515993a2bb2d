#pragma once
// Class library: objects, ownership, events and the form stream.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "rtl/sysutils.h"

class TObject {
public:
    virtual ~TObject() = default;
};

using TNotifyEvent = std::function<void(TObject* Sender)>;

// ---- Stored values ----------------------------------------------------------
struct TCollectionItem;

// One value of the form stream.
struct TValue {
    enum class Kind { Null, Nil, Int, Double, String, Ident, Bool, Set, Binary, List, Collection };
    Kind kind = Kind::Null;
    std::int64_t i = 0;
    long double d = 0;                   // Double: held as read (vaExtended is 80-bit)
    std::wstring s;                      // String
    std::string ident;                   // Ident
    bool b = false;                      // Bool
    std::vector<std::string> set;        // Set: the element names
    std::string bytes;                   // Binary
    std::vector<TValue> list;            // List
    std::vector<TCollectionItem> items;  // Collection

    // Checked reads: a value of another kind raises EReadError.
    std::int64_t AsInt() const;
    double AsDouble() const;  // Int or Double
    const std::wstring& AsString() const;
    const std::string& AsIdent() const;
    bool AsBool() const;
    const std::vector<std::string>& AsSet() const;
};

// Readers for ReadProperty. Each raises EReadError for a value of another kind.
// An integer setting from low to high; "Invalid property value <n>" otherwise.
int IntIn(const TValue& value, std::int64_t low, std::int64_t high);
// Stored names (identifiers, component and property names) byte for byte as
// UTF-16, for messages.
std::wstring Wide(const std::string& bytes);
// The index of name in names; "Invalid <what> <name>" otherwise.
template <std::size_t N>
int NameIndex(const std::string& name, const char* const (&names)[N], const wchar_t* what) {
    for (std::size_t k = 0; k < N; ++k)
        if (name == names[k]) return static_cast<int>(k);
    throw EReadError(L"Invalid " + std::wstring(what) + L" " + Wide(name));
}
// The index of an identifier setting in names; "Invalid <what> <ident>" otherwise.
template <std::size_t N>
int IdentIndex(const TValue& value, const char* const (&names)[N], const wchar_t* what) {
    return NameIndex(value.AsIdent(), names, what);
}
// A set setting as flags, the k-th of names standing for bit k;
// "Invalid <what> <name>" for a name not among them.
template <std::size_t N>
int SetFlags(const TValue& value, const char* const (&names)[N], const wchar_t* what) {
    int flags = 0;
    for (const std::string& e : value.AsSet()) flags |= 1 << NameIndex(e, names, what);
    return flags;
}

struct TStoredProperty {
    std::string name;  // may be dotted: "Caption.Text"
    TValue value;
};

// One item of a stored collection ("item [3] ... end").
struct TCollectionItem {
    bool hasIndex = false;
    std::int64_t index = 0;
    std::vector<TStoredProperty> properties;
};

// One component of a form stream, with its children.
struct TStoredComponent {
    std::string className;
    std::string name;
    std::vector<TStoredProperty> properties;
    std::vector<TStoredComponent> children;
};

// The binary form stream ("TPF0"). Malformed input raises EReadError with a message.
TStoredComponent ReadFormStream(const std::string& bytes);
std::string WriteFormStream(const TStoredComponent& root);
// The readable text form ("object Form1: TForm1 ... end").
TStoredComponent ParseFormText(const std::string& text);

class TReader;

// ---- Persistent objects ------------------------------------------------------
class TPersistent : public TObject {
public:
    // Applies one stored setting by its (undotted) name. Returns false when the
    // class has no such property; the reader then raises EReadError.
    virtual bool ReadProperty(const std::string& name, const TValue& value, TReader& reader);
    // A nested persistent ("Font", "Caption", "Fill") for dotted names, or null.
    virtual TPersistent* SubProperty(const std::string& name);
};

// ---- Components ----------------------------------------------------------------
class TComponent : public TPersistent {
public:
    static constexpr const char* StaticClassName = "TComponent";

    explicit TComponent(TComponent* AOwner);
    ~TComponent() override;  // destroys the owned components, the last one first
    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;

    TComponent* Owner() const { return FOwner; }
    const std::string& Name() const { return FName; }
    void SetName(const std::string& name) { FName = name; }
    int ComponentCount() const { return static_cast<int>(FComponents.size()); }
    TComponent* Components(int index) const { return FComponents.at(index); }
    TComponent* FindComponent(const std::string& name) const;
    // Frees the owned components, the last one first. The destructor does this
    // too; a derived class whose components refer back to it calls it earlier.
    void DestroyComponents();

    bool Loading() const { return FLoading; }
    // Called by the reader before the first and after the last setting.
    virtual void BeginLoading() { FLoading = true; }
    virtual void Loaded() { FLoading = false; }

    // Children in the form stream: a control becomes the child of its stream parent.
    virtual void SetStreamParent(TComponent* parent);

    bool ReadProperty(const std::string& name, const TValue& value, TReader& reader) override;

private:
    void InsertComponent(TComponent* c);
    void RemoveComponent(TComponent* c);

    TComponent* FOwner = nullptr;
    std::string FName;
    std::vector<TComponent*> FComponents;
    bool FLoading = false;
};

// ---- Published fields and methods of a form class -------------------------------
// What the reader needs of a form class: how to make each component class that
// its fields name, where each named component goes, and its handlers by name.
class TPublishedTable {
public:
    using Factory = std::function<TComponent*(TComponent* owner)>;

    template <class F, class C>
    TPublishedTable& Field(const char* name, C* F::*member) {
        FClasses[C::StaticClassName] = [](TComponent* owner) -> TComponent* {
            return new C(owner);
        };
        FFields[name] = [member](TComponent* root, TComponent* c) -> bool {
            C* typed = dynamic_cast<C*>(c);
            if (!typed) return false;
            static_cast<F*>(root)->*member = typed;
            return true;
        };
        return *this;
    }

    template <class F>
    TPublishedTable& Method(const char* name, void (F::*method)(TObject*)) {
        FMethods[name] = [method](TComponent* root) -> TNotifyEvent {
            F* form = static_cast<F*>(root);
            return [form, method](TObject* sender) { (form->*method)(sender); };
        };
        return *this;
    }

    // Extra component classes that no field names.
    template <class C>
    TPublishedTable& Class() {
        FClasses[C::StaticClassName] = [](TComponent* owner) -> TComponent* {
            return new C(owner);
        };
        return *this;
    }

    const Factory* FindClass(const std::string& className) const;
    bool HasField(const std::string& name) const;
    // False when the field does not exist or has another class.
    bool AssignField(TComponent* root, const std::string& name, TComponent* c) const;
    // Empty when there is no method of that name.
    TNotifyEvent FindMethod(TComponent* root, const std::string& name) const;

private:
    std::map<std::string, Factory> FClasses;
    std::map<std::string, std::function<bool(TComponent*, TComponent*)>> FFields;
    std::map<std::string, std::function<TNotifyEvent(TComponent*)>> FMethods;
};

// ---- Reading a form into its root component --------------------------------------
class TReader {
public:
    TReader(TComponent* root, const TPublishedTable& table) : FRoot(root), FTable(table) {}

    // Applies the stored root's settings to the root, then creates, names, files
    // and sets up each child in order. Errors raise EReadError naming the place:
    // "Error reading Label1.Caption: ...".
    void ReadRoot(const TStoredComponent& stored);

    // An event property's value: nil is no handler, an identifier the root's
    // handler of that name; EReadError when there is none or for another kind.
    TNotifyEvent ReadEvent(const TValue& value) const;
    TComponent* Root() const { return FRoot; }

private:
    TNotifyEvent FindMethod(const std::string& name) const;
    void ReadComponent(TComponent* c, const TStoredComponent& stored);
    void ReadProperties(TComponent* c, const TStoredComponent& stored);

    TComponent* FRoot;
    const TPublishedTable& FTable;
    std::vector<TComponent*> FLoaded;  // read so far, for Loaded()
};

// Reads the RCDATA resource of that name from the program's module; EReadError if absent.
std::string LoadResourceBytes(const wchar_t* name);

// The layers' end-of-program work (GDI+ shutdown, the DDEML instance), run in
// reverse order of registration after the application and its forms are gone.
// Safe to call during static initialisation.
void AddFinalization(void (*proc)());
void RunFinalizations();
