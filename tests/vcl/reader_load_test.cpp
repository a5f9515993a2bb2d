// Loading a stored form into a root component: creation order, fields, stream
// parents, handlers bound by name, and errors that name the place.
#include <gtest/gtest.h>

#include "vcl/classes.h"
#include "vcl/graphics.h"

namespace {

// Loads small form texts into a root component and checks what the reader created, filled and
// bound. Load sends the text through the binary stream before TReader sees it, and the reader then
// calls the overrides of the test classes, which note their order in gLog. The log is shared by
// all tests here, so a test that compares it has to clear it first. LoadError runs the same path
// on a broken form and hands back the message.
std::vector<std::string> gLog;

class TTestInner : public TPersistent {
public:
    std::wstring text;
    // Reached through a dotted name such as Inner.Text: the owner's SubProperty supplies the
    // object, and this method gets only the last part.
    bool ReadProperty(const std::string& name, const TValue& value, TReader&) override {
        if (name != "Text") return false;
        text = value.AsString();
        return true;
    }
};

class TTestItem : public TComponent {
public:
    static constexpr const char* StaticClassName = "TTestItem";
    explicit TTestItem(TComponent* AOwner) : TComponent(AOwner) {}

    int value = 0;
    TNotifyEvent OnFire;
    TComponent* streamParent = nullptr;
    TTestInner inner;
    TFont font;

    // Logs both names, so the expected "parent Item1 Root1" also proves that the component was
    // named before it got its parent.
    void SetStreamParent(TComponent* parent) override {
        streamParent = parent;
        gLog.push_back("parent " + Name() + " " + parent->Name());
    }
    void BeginLoading() override {
        TComponent::BeginLoading();
        gLog.push_back("begin " + Name());
    }
    void Loaded() override {
        TComponent::Loaded();
        gLog.push_back("loaded " + Name());
    }
    bool ReadProperty(const std::string& name, const TValue& v, TReader& reader) override {
        if (name == "Value") {
            // AsInt gives 64 bits and the cast narrows them without a check; the forms here store
            // only 5 and -1.
            value = static_cast<int>(v.AsInt());
        } else if (name == "OnFire") {
            // An identifier is looked up among the methods the root publishes; nil gives an empty
            // handler.
            OnFire = reader.ReadEvent(v);
        } else {
            // Names not handled here go on to the base, whose refusal of Foo ends in the "does not
            // exist" message.
            return TComponent::ReadProperty(name, v, reader);
        }
        return true;
    }
    // The returned objects are members of the item, so the caller must not free them. A null
    // result for a name such as Outer is what makes the reader report the whole dotted property as
    // missing.
    TPersistent* SubProperty(const std::string& name) override {
        if (name == "Inner") return &inner;
        if (name == "Font") return &font;
        return nullptr;
    }
};

// A class the table knows that no field can hold.
class TOtherItem : public TComponent {
public:
    static constexpr const char* StaticClassName = "TOtherItem";
    using TComponent::TComponent;
};

class TTestRoot : public TComponent {
public:
    using TComponent::TComponent;
    // The reader sets these by component name. They only point: the root owns the components as
    // their owner.
    TTestItem* Item1 = nullptr;
    TTestItem* Item2 = nullptr;
    std::wstring caption;
    TObject* firedBy = nullptr;

    void ItemFire(TObject* sender) { firedBy = sender; }

    // Built once and shared by all loads, which works because it holds member pointers and no
    // particular root. TTestItem is known to the reader through the type of the two fields;
    // TOtherItem has no field and needs its own Class entry.
    static const TPublishedTable& Published() {
        static const TPublishedTable table = TPublishedTable()
                                                 .Field("Item1", &TTestRoot::Item1)
                                                 .Field("Item2", &TTestRoot::Item2)
                                                 .Method("ItemFire", &TTestRoot::ItemFire)
                                                 .Class<TOtherItem>();
        return table;
    }
    void Loaded() override {
        TComponent::Loaded();
        gLog.push_back("loaded " + Name());
    }
    bool ReadProperty(const std::string& name, const TValue& v, TReader& reader) override {
        if (name != "Caption") return TComponent::ReadProperty(name, v, reader);
        caption = v.AsString();
        return true;
    }
};

const char* const kForm = R"(object Root1: TTestRoot
  Caption = 'root'
  object Item1: TTestItem
    Value = 5
    OnFire = ItemFire
    Inner.Text = 'inside'
    Font.Style = [fsBold]
    Font.Name = 'Courier New'
    object Extra: TOtherItem
      Left = 8
      Top = 16
    end
  end
  object Item2: TTestItem
    Value = -1
    OnFire = nil
  end
end
)";

// Writing the parsed text to a stream and reading it back makes each load cover the binary form as
// well.
void Load(TTestRoot& root, const std::string& text) {
    TReader reader(&root, TTestRoot::Published());
    reader.ReadRoot(ReadFormStream(WriteFormStream(ParseFormText(text))));
}

std::string LoadError(const std::string& text) {
    TTestRoot root(nullptr);
    try {
        Load(root, text);
    } catch (const EReadError& e) {
        return std::string(e.Message().begin(), e.Message().end());
    }
    // A form that loads without error returns this text, so the comparison with the expected
    // message fails.
    return "(no error)";
}

// Changes the first match only. If the text is no longer in the form, the expectation names it,
// and replace then throws because its position is past the end.
std::string Replace(std::string s, const std::string& from, const std::string& to) {
    std::size_t at = s.find(from);
    EXPECT_NE(std::string::npos, at) << from;
    return s.replace(at, from.size(), to);
}

}  // namespace

TEST(ReaderLoad, CreatesFillsAndBindsInStreamOrder) {
    gLog.clear();
    TTestRoot root(nullptr);
    Load(root, kForm);

    EXPECT_EQ("Root1", root.Name());
    EXPECT_EQ(L"root", root.caption);
    ASSERT_EQ(3, root.ComponentCount());  // the root owns the nested one too
    EXPECT_EQ(root.Item1, root.Components(0));
    EXPECT_EQ("Extra", root.Components(1)->Name());
    EXPECT_EQ(root.Item2, root.Components(2));
    // The lookup ignores case: the component is stored as "Extra".
    EXPECT_EQ(root.Components(1), root.FindComponent("extra"));
    EXPECT_FALSE(root.Item1->Loading());

    EXPECT_EQ(5, root.Item1->value);
    EXPECT_EQ(-1, root.Item2->value);
    EXPECT_EQ(L"inside", root.Item1->inner.text);
    EXPECT_EQ(fsBold, root.Item1->font.Style());
    EXPECT_EQ(L"Courier New", root.Item1->font.Name());
    EXPECT_EQ(&root, root.Item1->streamParent);

    // ASSERT stops the test here, so an empty handler is not called on the next line.
    ASSERT_TRUE(root.Item1->OnFire);
    root.Item1->OnFire(root.Item1);
    EXPECT_EQ(root.Item1, root.firedBy);
    EXPECT_FALSE(root.Item2->OnFire);

    // Each is named and parented before its settings; Loaded comes at the end,
    // in reading order, the root last.
    const std::vector<std::string> expected = {
        "parent Item1 Root1", "begin Item1",  "parent Item2 Root1", "begin Item2",
        "loaded Item1",       "loaded Item2", "loaded Root1"};
    // Extra leaves no entries, as its class overrides none of the logging methods, and the root
    // logs only Loaded.
    EXPECT_EQ(expected, gLog);
}

TEST(ReaderLoad, NestedComponentsGetTheirEnclosingComponentAsStreamParent) {
    const char* text = R"(object Root1: TTestRoot
  object Item1: TTestItem
    object Item2: TTestItem
    end
  end
end
)";
    TTestRoot root(nullptr);
    Load(root, text);
    EXPECT_EQ(&root, root.Item1->streamParent);
    EXPECT_EQ(root.Item1, root.Item2->streamParent);
    // Nesting changes the stream parent but not the owner: each component read belongs to the
    // root.
    EXPECT_EQ(&root, root.Item2->Owner());
}

TEST(ReaderLoad, ErrorsNameTheComponentAndProperty) {
    struct Case {
        std::string text;
        // The message must match in full. The unknown class has no "Error reading" prefix, and a
        // fault in a nested component names that component alone, as in Extra.Top. TOtherItem
        // fails for Item2 although the class is known, because the field's type is TTestItem.
        const char* message;
    } cases[] = {
        {Replace(kForm, "Extra: TOtherItem", "Foo1: TFoo"), "Class TFoo not found"},
        {Replace(kForm, "Value = 5", "Foo = 5"),
         "Error reading Item1.Foo: Property Foo does not exist"},
        {Replace(kForm, "Inner.Text", "Outer.Text"),
         "Error reading Item1.Outer.Text: Property Outer.Text does not exist"},
        {Replace(kForm, "Font.Style = [fsBold]", "Font.Style = [fsHeavy]"),
         "Error reading Item1.Font.Style: Invalid font style fsHeavy"},
        {Replace(kForm, "OnFire = ItemFire", "OnFire = NoSuchHandler"),
         "Error reading Item1.OnFire: Method NoSuchHandler not found"},
        {Replace(kForm, "OnFire = ItemFire", "OnFire = 'ItemFire'"),
         "Error reading Item1.OnFire: Identifier expected"},
        {Replace(kForm, "Item2: TTestItem", "Item2: TOtherItem"),
         "Error reading Item2: the field Item2 cannot hold a TOtherItem"},
        {Replace(kForm, "Value = -1", "Value = 'five'"),
         "Error reading Item2.Value: Integer expected"},
        {Replace(kForm, "Top = 16", "Top = 1.5"), "Error reading Extra.Top: Integer expected"},
        {Replace(kForm, "Caption = 'root'", "Caption = root"),
         "Error reading Root1.Caption: String expected"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.message, LoadError(c.text));
}

TEST(ReaderLoad, MissingResourceIsAReadError) {
    EXPECT_THROW(LoadResourceBytes(L"NO_SUCH_FORM"), EReadError);
}
