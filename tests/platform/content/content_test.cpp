/*
 * Checks how markup becomes live components, and how numbers become text. A small component and a
 * record describe their fields with the same macros as real content; the tests load markup that
 * uses them, then read values back by path or compare the error message. Loading has to finish
 * before references can be inspected, since they may point at objects further down the markup.
 */
#include "platform/base/enum.h"
#include "platform/base/numbers.h"
#include "platform/content/describe.h"
#include "support/world_test.h"

namespace qw {
namespace {

using testing::ElementsAre;

QW_ENUM(Mood, Calm, Angry);

struct Row {
    QW_RECORD(Row)
    int level = 0;
    std::array<int, 2> pair{};
    Handle<SceneObject> icon;
    Template copy;
};

QW_DESCRIBE_RECORD(Row)
{
    QW_FIELDS(level, pair, icon, copy);
}

class Gadget : public Component {
    QW_COMPONENT(Gadget, Component)

    float speed = 1.0f;
    Mood mood = Mood::Calm;
    Flags flags;
    std::vector<Row> rows;
    Handle<Gadget> other;
    std::vector<Handle<SceneObject>> parts;
    Event onUse;
    int total = 0;

    int Add(int amount) { return total += amount; }
    // Loading runs this check, so a speed of 0 is reported as "expected a speed above 0".
    void Validate() const override { Expect(speed > 0, "a speed above 0"); }
};

QW_DESCRIBE(Gadget)
{
    QW_FIELDS(speed, mood, flags, rows, onUse);
    // These handles may stay empty, whereas a Needy without its handle is refused.
    QW_OPTIONAL_FIELDS(other, parts);
    // Running state can be described but not set from markup: total="1" is one of the mistakes
    // below.
    QW_STATE(total);
    QW_OPERATIONS(Add);
}

class Needy : public Gadget {
    QW_COMPONENT(Needy, Gadget)
    Handle<SceneObject> needed;
};

QW_DESCRIBE(Needy)
{
    QW_FIELDS(needed);
}

class ContentTest : public WorldTest {
protected:
    ContentTest() { AddTypes<Gadget, Needy>(); }

    static std::string Value(std::string_view object, std::string_view path)
    {
        return ValueRef::Of(FindComponent<Gadget>(object)).At(path).Format();
    }
};

TEST_F(ContentTest, TemplatesExtendTemplatesAndReferencesFindTheNearestMatch)
{
    // The longer delimiter is needed because the markup itself contains a parenthesis followed by
    // a quote, in the onUse attribute, which would end a plain raw string.
    Load(R"xml(
        <Template name="Card" pace="2">
            <Gadget speed="{pace * 1.5}" parts="Icon" onUse="Add(1); Hub.Add(10)"><Object name="Icon"/></Gadget>
        </Template>
        <Template name="AngryCard" rank="?">
            <Card pace="{rank}" mood="Angry"><Edit name="Icon" pos="{rank} 0"/></Card>
        </Template>
        <Gadget name="Hub" parts="Grid/*" other="Card2" flags="true false*2">
            <rows><Repeat count="2"><row level="{i + 1}" pair.1="7" icon="Card{i + 1}/Icon"/></Repeat></rows>
        </Gadget>
        <Object name="Grid"><Repeat each="1 2 3"><AngryCard name="Card{item}" rank="{item}" unless="{i // 2}"/></Repeat></Object>
    )xml");
    // The repeat's index counts from 0, and i // 2 gives 0, 0 and 1 for the three items, so the
    // third card is left out.
    EXPECT_EQ(Value("Hub", "parts"), "Card1 Card2");
    EXPECT_EQ(Value("Hub", "flags"), "true false false");
    // The attribute pair.1 sets the second entry alone and leaves the first at its default of 0.
    EXPECT_EQ(Value("Hub", "rows[1].pair"), "0 7");
    // Card2 passes its rank of 2 on as the pace, replacing the default, and 2 * 1.5 is 3.
    EXPECT_EQ(Value("Hub", "other.speed"), "3");
    EXPECT_EQ(Value("Card1", "mood"), "Angry");

    Gadget& hub = FindComponent<Gadget>("Hub");
    // Both cards hold an object called Icon. The path Card2/Icon and the card's own parts="Icon"
    // must lead to the same one, not to Card1's.
    EXPECT_EQ(hub.rows[1].icon, hub.other->parts[0]);
    EXPECT_EQ(hub.rows[1].icon->LocalPosition().x, 2);

    Gadget& copy = Template::Named("Card").Instantiate().Require<Gadget>();
    // Calls written in markup are expected to survive this, so the Invoke still adds 1 to the copy
    // and 10 to the hub.
    copy.onUse.RemoveAllListeners();
    copy.onUse.Invoke();
    EXPECT_THAT((std::array{copy.total, hub.total}), ElementsAre(1, 10));
    EXPECT_EQ(copy.parts[0]->Parent(), &copy.Object());
}

TEST_F(ContentTest, MistakesAreReportedWithFileLineAndExpectation)
{
    // Pairs a faulty piece of markup with a part of the message it must cause.
    const std::pair<std::string, std::string> cases[] = {
        {R"(<Gadget name="A" sped="1"/>)", "no field or parameter \"sped\""},
        {R"(<Gadget name="A" speed="fast"/>)", "speed: expected a number"},
        {R"(<Gadget name="A" speed="0"/>)", "expected a speed above 0"},
        {R"(<Gadget name="A" mood="Sad"/>)", "one of Calm, Angry"},
        {R"(<Gadget name="A" total="1"/>)", "running state"},
        {R"(<Gadgets name="A"/>)", "no component, template or field"},
        {R"(<Needy name="A"/>)", "Needy needs \"needed\""},
        {R"(<Gadget name="A" other="B"/>)", "no object \"B\""},
        {R"(<Gadget name="A" other="B"/><Object name="B"/>)", "\"B\" has no Gadget"},
        {R"(<Gadget name="A" parts="B"><Object name="B"/><Object name="B"/></Gadget>)", "could be"},
        {R"(<Gadget name="A" onUse="A.Subtract"/>)", "no operation \"Subtract\""},
        {R"x(<Gadget name="A" onUse="Add(one)"/>)x", "expected a whole number"},
        {R"(<Gadget name="A"><rows><row pair="1 2 3"/></rows></Gadget>)", "expected 2 entries"},
        {R"(<Gadget name="A"><rows><row><copy><Gadget other="Gone"/></copy></row></rows></Gadget>)",
         "no object \"Gone\""},
        {R"(<Object name="{nothing}"/>)", "no parameter \"nothing\""},
        {R"(<Include src="missing.xml"/>)", "cannot read"},
        {R"(<Template name="Loop"><Loop/></Template><Loop/>)", "contains itself"},
        {R"(<Object name="A">)", "mismatch"},
    };
    for (const auto& [xml, expectation] : cases)
        EXPECT_THAT([&] { Load("\n" + xml); },
                    testing::ThrowsMessage<ContentError>(
                        testing::AllOf(testing::StartsWith("test.xml:2: "), testing::HasSubstr(expectation))));
}

TEST(NumbersTest, HalvesRoundAwayFromZeroAndConversionSaturates)
{
    // Both halves move away from zero, -0.2 loses its sign as well as its fraction, and 0.125 is
    // exact in binary, so it is a true half. FormatUpTo drops unneeded decimals but must keep the
    // zeros of 100.
    EXPECT_THAT((std::array{FormatWhole(2.5), FormatWhole(-2.5), FormatWhole(-0.2), FormatFixed(0.125f, 2),
                            FormatUpTo(1.5f, 2), FormatUpTo(100.0f, 2)}),
                ElementsAre("3", "-3", "0", "0.13", "1.5", "100"));
    // Fractions are cut off towards zero, values too large for an int stop at its limit, and NaN
    // becomes 0.
    EXPECT_THAT((std::array{ToInt(-1.9), ToInt(1e20), ToInt(std::nan(""))}), ElementsAre(-1, INT_MAX, 0));
}

} // namespace
} // namespace qw
