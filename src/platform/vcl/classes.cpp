// Stored values, persistent objects and component ownership.
#include "vcl/classes.h"

#include <algorithm>

#include "rtl/sysstr.h"

// ---- TValue ---------------------------------------------------------------------

std::int64_t TValue::AsInt() const {
    if (kind != Kind::Int) throw EReadError(L"Integer expected");
    return i;
}

double TValue::AsDouble() const {
    // A whole number is accepted here too, so a stored 3 reads as 3.0. Magnitudes above 2^53 may
    // be rounded.
    if (kind == Kind::Int) return static_cast<double>(i);
    if (kind != Kind::Double) throw EReadError(L"Number expected");
    return static_cast<double>(d);
}

// The reference points into this value, so it must not outlive it; AsIdent and AsSet return theirs
// the same way.
const std::wstring& TValue::AsString() const {
    if (kind != Kind::String) throw EReadError(L"String expected");
    return s;
}

const std::string& TValue::AsIdent() const {
    if (kind != Kind::Ident) throw EReadError(L"Identifier expected");
    return ident;
}

bool TValue::AsBool() const {
    if (kind != Kind::Bool) throw EReadError(L"Boolean value expected");
    return b;
}

const std::vector<std::string>& TValue::AsSet() const {
    if (kind != Kind::Set) throw EReadError(L"Set expected");
    return set;
}

int IntIn(const TValue& value, std::int64_t low, std::int64_t high) {
    const std::int64_t i = value.AsInt();
    // Both ends are allowed, and the test runs on 64 bits before the cast narrows. With 0 to 100,
    // 100 passes and 101 raises. The bounds themselves must fit an int.
    if (i < low || i > high) throw EReadError(L"Invalid property value " + IntToStr(i));
    return static_cast<int>(i);
}

std::wstring Wide(const std::string& bytes) {
    std::wstring w;
    w.reserve(bytes.size());
    // Through unsigned char first: where char is signed, byte 0xE9 would otherwise widen to 0xFFE9
    // instead of 0x00E9.
    for (char c : bytes) w += static_cast<wchar_t>(static_cast<unsigned char>(c));
    return w;
}

// ---- TPersistent ----------------------------------------------------------------

bool TPersistent::ReadProperty(const std::string&, const TValue&, TReader&) { return false; }

TPersistent* TPersistent::SubProperty(const std::string&) { return nullptr; }

// ---- TComponent -----------------------------------------------------------------

TComponent::TComponent(TComponent* AOwner) {
    // The owner stores the pointer while the derived constructors have yet to run, so
    // InsertComponent must not call into the component.
    if (AOwner) AOwner->InsertComponent(this);
}

TComponent::~TComponent() {
    DestroyComponents();
    // FOwner is already null when the owner's DestroyComponents is deleting us; only a component
    // deleted on its own has to leave the list.
    if (FOwner) FOwner->RemoveComponent(this);
}

void TComponent::DestroyComponents() {
    // The last one first: later components may refer to earlier ones. Each is
    // taken off the list before it goes, so it does not look for its owner;
    // one that frees others of the list on its way is fine too.
    while (!FComponents.empty()) {
        TComponent* c = FComponents.back();
        FComponents.pop_back();
        c->FOwner = nullptr;
        delete c;
    }
}

void TComponent::InsertComponent(TComponent* c) {
    c->FOwner = this;
    FComponents.push_back(c);
}

void TComponent::RemoveComponent(TComponent* c) {
    auto it = std::find(FComponents.begin(), FComponents.end(), c);
    // Erasing keeps the others in order of creation, which DestroyComponents relies on to free the
    // last one first.
    if (it != FComponents.end()) FComponents.erase(it);
    c->FOwner = nullptr;
}

namespace {
// Only ASCII letters fold, whatever the locale: "Label1" equals "LABEL1", while other bytes must
// match exactly.
bool SameName(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t k = 0; k < a.size(); ++k) {
        char x = a[k], y = b[k];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}
}  // namespace

TComponent* TComponent::FindComponent(const std::string& name) const {
    // Components without a name hold an empty FName, so an empty search would find the first of
    // those.
    if (name.empty()) return nullptr;
    // Searches the directly owned components only; among equal names the earliest inserted wins.
    for (TComponent* c : FComponents)
        if (SameName(c->FName, name)) return c;
    return nullptr;
}

void TComponent::SetStreamParent(TComponent*) {}

bool TComponent::ReadProperty(const std::string& name, const TValue& value, TReader&) {
    if (name == "Name") {
        if (value.kind == TValue::Kind::Ident) {
            SetName(value.ident);
        } else {
            const std::wstring& text = value.AsString();
            std::string ascii;
            for (wchar_t ch : text) {
                // Raised before SetName runs, so a rejected text leaves the old name in place.
                if (static_cast<unsigned>(ch) >= 0x80) throw EReadError(L"Invalid property value");
                ascii += static_cast<char>(ch);
            }
            SetName(ascii);
        }
        return true;
    }
    // Where the designer put a non-visual component; controls read their own
    // Left and Top before this.
    if (name == "Left" || name == "Top") {
        // Read only for its check: a value that is not an integer raises, and the position is
        // dropped.
        value.AsInt();
        return true;
    }
    return false;
}
