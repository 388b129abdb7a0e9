/*
 * Loads scenes, templates, data assets and texts and checks both what they build and how faults
 * are reported. The test types are entered in the TypeRegistry under names, content refers to
 * those names, and the tests read the resulting objects back through Probe. ContentTest uses the
 * fixture folder, while ContentFaultTest writes its content into a temporary one. Two outcomes are
 * kept apart: a fault of structure, such as an unknown type or field, makes the load fail and
 * leaves the current scene, while a faulty value is logged and its field keeps the default.
 */
#include "engine/content/Content.h"

#include "engine/content/Assets.h"
#include "engine/content/DataAsset.h"
#include "engine/content/EventList.h"
#include "engine/content/SceneFiles.h"
#include "engine/content/Template.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Behaviour.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Loop.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "support/TempDir.h"

#include <fstream>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace {

// A data asset that can name another of its own type through next, so loading one may load a
// second.
class ItemAsset : public engine::DataAsset {
public:
    int price = 0;
    std::shared_ptr<ItemAsset> next;
};
class OtherAsset : public engine::DataAsset {};

enum class Mode { Slow = 0, Fast = 1 };

struct Entry {
    std::string key;
    int amount = 0;
};

// Has fields of many kinds for content to fill: numbers, text, vector, references, lists, enum,
// records, asset and event list. Its methods are registered too, as targets for event entries.
class Probe : public engine::Behaviour {
public:
    int count = 0;
    float speed = 0;
    std::string label;
    glm::vec3 offset{0};
    engine::Ref<engine::GameObject> target;
    engine::Ref<Probe> peer;
    std::vector<std::string> tags;
    Mode mode = Mode::Slow;
    std::vector<Entry> entries;
    std::shared_ptr<ItemAsset> item;
    engine::EventList<float> onValue;

    // This and the next two members are not registered as fields. They record what happened at run
    // time, and content cannot set them.
    bool peerSetAtCreation = false;
    std::vector<float> received;
    int bumps = 0;

    void SetLabel(const std::string& text) { label = text; }
    void Receive(float v) { received.push_back(v); }
    void Bump() { ++bumps; }
    void SetMode(Mode value) { mode = value; }

protected:
    // A reference still unresolved at this moment leaves the flag false, even if it were filled in
    // later. This is how the tests see the order of reading and creation.
    void OnCreate() override { peerSetAtCreation = static_cast<bool>(peer); }
};

// The test's own types, registered once per process.
void RegisterTestTypes()
{
    // SetUp calls this before each test, while the registrations last for the whole process, so
    // the flag lets only the first call through.
    static bool registered = false;
    if (registered) return;
    registered = true;
    engine::TypeRegistry::Asset<ItemAsset>("ItemAsset").Field("price", &ItemAsset::price).Field("next", &ItemAsset::next);
    engine::TypeRegistry::Asset<OtherAsset>("OtherAsset");
    // These names are what content may write for a Mode. An event argument may also give the
    // number.
    engine::TypeRegistry::Enum<Mode>({{"Slow", 0}, {"Fast", 1}});
    engine::TypeRegistry::Record<Entry>("Entry").Field("key", &Entry::key).Field("amount", &Entry::amount);
    // Field and method names are the texts used in content files and in error messages, so
    // renaming one here means changing the content and the expected lines as well.
    engine::TypeRegistry::Component<Probe>("Probe")
        .Field("count", &Probe::count)
        .Field("speed", &Probe::speed)
        .Field("label", &Probe::label)
        .Field("offset", &Probe::offset)
        .Field("target", &Probe::target)
        .Field("peer", &Probe::peer)
        .Field("tags", &Probe::tags)
        .Field("mode", &Probe::mode)
        .Field("entries", &Probe::entries)
        .Field("item", &Probe::item)
        .Field("onValue", &Probe::onValue)
        .Method("SetLabel", &Probe::SetLabel)
        .Method("Receive", &Probe::Receive)
        .Method("Bump", &Probe::Bump)
        .Method("SetMode", &Probe::SetMode);
}

class ContentTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterTestTypes();
        engine::Content::SetRoot(QUORVIX_TEST_FIXTURES "/content");
        engine::SceneFiles::Install();
    }
    void TearDown() override { engine::Loop::Shutdown(); }

    struct SceneCase {
        const char* scene;
        const char* expected;
    };
    // Loads a scene and checks whether it loaded and which error line it left.
    static void ExpectLoad(const SceneCase& c, bool loads)
    {
        // The capture must exist before the load, or the error line would be missed. A load can
        // succeed and still leave an error, so both are checked independently.
        LogCapture log;
        EXPECT_EQ(engine::SceneManager::LoadScene(c.scene) != nullptr, loads) << c.scene;
        // back() on an empty list is undefined, hence the check before the last line is shown.
        EXPECT_TRUE(log.HasError(c.expected)) << c.scene << ": " << (log.lines().empty() ? "" : log.lines().back());
    }

    // Gives null both when no object has the name and when the object has no Probe.
    static Probe* ProbeOn(const std::string& name)
    {
        engine::GameObject* go = engine::GameObject::Find(name);
        return go ? go->GetComponent<Probe>() : nullptr;
    }
};

TEST_F(ContentTest, SceneFileBuildsObjectsFieldsAndReferences)
{
    ASSERT_NE(engine::SceneManager::LoadScene("Wired"), nullptr);
    Probe* left = ProbeOn("Left");
    Probe* right = ProbeOn("Right");
    // Stops here if either probe is missing, since all that follows reads through these pointers.
    ASSERT_TRUE(left && right);
    EXPECT_EQ(left->count, 7);
    EXPECT_FLOAT_EQ(left->speed, 1.5f);
    EXPECT_EQ(left->label, "left");
    EXPECT_EQ(left->offset, glm::vec3(0.5f, 0, -1));
    // Left stands before Right in the file, so this reference points forward and can be resolved
    // only after Right exists. Right's peer below points the other way.
    EXPECT_EQ(left->target.get(), right->gameObject());
    EXPECT_EQ(left->peer.get(), right);
    EXPECT_EQ(right->peer.get(), left) << "a reference to an object earlier in the file";
    EXPECT_EQ(left->tags, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(left->mode, Mode::Fast);
    ASSERT_EQ(left->entries.size(), 1u);
    EXPECT_EQ(left->entries[0].key, "k");
    EXPECT_EQ(left->entries[0].amount, 3);
    ASSERT_TRUE(left->item);
    EXPECT_EQ(left->item->price, 250);

    engine::GameObject* go = left->gameObject();
    EXPECT_EQ(go->layer(), 4);
    EXPECT_TRUE(go->CompareTag("Player"));
    // Position and direction are compared with a tolerance, because turning degrees into a
    // rotation leaves small rounding errors. The scale is taken over as written and compared
    // exactly.
    EXPECT_NEAR(go->transform()->position().y, 2.0f, 1e-5f);
    EXPECT_NEAR(go->transform()->forward().x, 1.0f, 1e-5f) << "rotation is Euler degrees";
    EXPECT_EQ(go->transform()->localScale(), glm::vec3(2));
    engine::Transform* hand = go->transform()->Find("Hand");
    ASSERT_NE(hand, nullptr);
    EXPECT_FALSE(hand->gameObject()->activeSelf());
    EXPECT_FALSE(right->enabled());
}

TEST_F(ContentTest, CreationHandlersRunAfterEveryFieldIsRead)
{
    ASSERT_NE(engine::SceneManager::LoadScene("Wired"), nullptr);
    EXPECT_TRUE(ProbeOn("Left")->peerSetAtCreation);
    EXPECT_TRUE(ProbeOn("Right")->peerSetAtCreation) << "even for a reference to a later object";
}

TEST_F(ContentTest, TemplatePlacementsGetOverridesAndTheirOwnReferences)
{
    ASSERT_NE(engine::SceneManager::LoadScene("Wired"), nullptr);
    Probe* one = ProbeOn("Lamp One");
    Probe* two = ProbeOn("Lamp");
    ASSERT_TRUE(one && two);
    // Both lamps come from one template. The first overrides count with 11, and the second still
    // has the template's 1, so an override must not change the shared template.
    EXPECT_EQ(one->count, 11);
    EXPECT_EQ(two->count, 1);
    Probe* bulbOne = one->gameObject()->transform()->Find("Bulb")->gameObject()->GetComponent<Probe>();
    Probe* bulbTwo = two->gameObject()->transform()->Find("Bulb")->gameObject()->GetComponent<Probe>();
    EXPECT_EQ(bulbOne->label, "bright");
    EXPECT_EQ(bulbTwo->label, "dim");
    // Each copy's target has to be its own Bulb. If template ids were looked up across the whole
    // scene, both lamps could end up with the same one.
    EXPECT_EQ(one->target.get(), bulbOne->gameObject()) << "ids inside a template stay inside its copy";
    EXPECT_EQ(two->target.get(), bulbTwo->gameObject());
}

TEST_F(ContentTest, EventListCallsPersistentEntriesThenListeners)
{
    ASSERT_NE(engine::SceneManager::LoadScene("Wired"), nullptr);
    Probe* left = ProbeOn("Left");
    Probe* right = ProbeOn("Right");
    std::vector<float> heard;
    left->onValue.AddListener([&](float v) { heard.push_back(v); });
    // One call reaches three persistent entries on Right: SetLabel with a fixed text, Receive with
    // the event's 2.5, and Bump, which takes no argument. The listener added above hears 2.5 as
    // well.
    left->onValue.Invoke(2.5f);
    EXPECT_EQ(right->label, "fixed") << "the fixed argument wins over the event's";
    EXPECT_EQ(right->received, std::vector<float>{2.5f}) << "no fixed argument: the event's own is passed";
    EXPECT_EQ(right->bumps, 1);
    EXPECT_EQ(heard, std::vector<float>{2.5f});

    left->onValue.RemoveAllListeners();
    engine::Object::Destroy(right->gameObject());
    left->onValue.Invoke(1.0f);
    EXPECT_EQ(heard.size(), 1u) << "run-time listeners are gone";
    EXPECT_EQ(right->bumps, 1) << "a destroyed target is skipped";
    // RemoveAllListeners leaves the persistent entries alone, and a destroyed target does not
    // remove its entries either. They stay listed and are passed over when the event is raised.
    EXPECT_EQ(left->onValue.persistent().size(), 3u);
}

TEST_F(ContentTest, BadScenesFailWithFileAndPlace)
{
    // Where the JSON can be parsed, the message joins the file with the path to the faulty value,
    // for example /objects/0/components/0/type. A field name that is not registered fails the
    // load, unlike a value of the wrong type. A template that places itself is ended by a nesting
    // limit, and a path that climbs out of the content folder is refused.
    const SceneCase cases[] = {
        {"Broken", "Scenes/Broken.json: broken JSON at byte"},
        {"UnknownType", "Scenes/UnknownType.json at /objects/0/components/0/type: unknown component type 'NoSuchThing'"},
        {"UnknownField", "Scenes/UnknownField.json at /objects/0/children/0/components/0/fields/cuont: Probe has no field 'cuont'"},
        {"MissingTemplate", "no content file for 'Templates/Nowhere'"},
        {"Escape", "'../../etc/passwd' leaves the content folder"},
        {"SelfTemplate", "templates nest too deep"},
        {"NoSuchScene", "no content file for 'Scenes/NoSuchScene'"},
    };
    for (const auto& c : cases) ExpectLoad(c, false);
}

TEST_F(ContentTest, FailedSingleLoadKeepsTheCurrentScene)
{
    ASSERT_NE(engine::SceneManager::LoadScene("Wired"), nullptr);
    LogCapture log;
    EXPECT_EQ(engine::SceneManager::LoadScene("UnknownType"), nullptr);
    // The failed scene must not be left half built beside the old one, so the count is checked as
    // well as the active scene.
    ASSERT_EQ(engine::SceneManager::loadedScenes().size(), 1u);
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "Wired");
    EXPECT_NE(ProbeOn("Left"), nullptr);
}

TEST_F(ContentTest, FaultyValuesAreReportedAndKeepDefaults)
{
    const SceneCase cases[] = {
        {"WrongValue", "Scenes/WrongValue.json at /objects/0/components/0/fields/count: expected a whole number"},
        {"BadRef", "Scenes/BadRef.json at /objects/0/components/0/fields/target: no object with id 'ghost'"},
    };
    // These scenes do load, despite the error. BadRef comes last and replaces WrongValue, so the
    // probe named A read below is the one from BadRef.
    for (const auto& c : cases) ExpectLoad(c, true);
    Probe* a = ProbeOn("A");
    EXPECT_EQ(a->count, 3) << "the other fields of BadRef are still read";
}

TEST_F(ContentTest, DataAssetsLoadOnceAndNameOthers)
{
    std::string error;
    auto sword = engine::Assets::Load<ItemAsset>("Items/Sword", error);
    ASSERT_TRUE(sword) << error;
    EXPECT_EQ(sword->name(), "Sword");
    EXPECT_EQ(sword->price, 250);
    ASSERT_TRUE(sword->next);
    EXPECT_EQ(sword->next->price, 90);
    // Shield was already loaded through Sword's next. Comparing the pointers shows that both ways
    // lead to one shared object, not to two equal ones.
    EXPECT_EQ(engine::Assets::Load<ItemAsset>("Items/Shield"), sword->next);
    EXPECT_EQ(engine::Assets::Load<ItemAsset>("Items/Sword"), sword);
}

TEST_F(ContentTest, BadDataAssets)
{
    std::string error;
    EXPECT_FALSE(engine::Assets::Load<ItemAsset>("Items/NotAnItem", error));
    // The file exists but holds another type. The result is null, and the message names the type
    // that was asked for.
    EXPECT_EQ(error, "Items/NotAnItem is not a ItemAsset");
    EXPECT_FALSE(engine::Assets::Load<ItemAsset>("Items/Missing", error));
    EXPECT_EQ(error, "no content file for 'Items/Missing'");

    // A faulty value does not make the load fail, so its message goes to the log and not to the
    // error text.
    LogCapture log;
    auto bad = engine::Assets::Load<ItemAsset>("Items/BadPrice", error);
    ASSERT_TRUE(bad) << "a faulty value keeps its default; the asset still loads";
    EXPECT_EQ(bad->price, 0);
    EXPECT_TRUE(log.HasError("Items/BadPrice.json at /fields/price: expected a whole number"));
}

TEST_F(ContentTest, TextAssetsAndTemplatesByPath)
{
    std::string error;
    // The trailing line break belongs to the text and is not trimmed.
    EXPECT_EQ(engine::Assets::LoadText("Texts/Greeting", error).value_or(""), "Halo dunia\n");
    EXPECT_FALSE(engine::Assets::LoadText("Texts/None", error));
    EXPECT_EQ(error, "no content file for 'Texts/None'");

    auto lamp = engine::Assets::LoadTemplate("Templates/Lamp");
    ASSERT_TRUE(lamp);
    engine::GameObject* made = lamp->Instantiate();
    ASSERT_NE(made, nullptr);
    Probe* probe = made->GetComponent<Probe>();
    // No frame has run since Instantiate, so the creation handler can have been called only from
    // inside it.
    EXPECT_TRUE(probe->created()) << "creation handlers run before Instantiate returns";
    EXPECT_EQ(probe->target->name(), "Bulb");
    EXPECT_EQ(engine::Assets::LoadTemplate("Templates/Missing"), nullptr);
}

TEST_F(ContentTest, OutOfRangeNumbersAreFaultyValues)
{
    // One scene holds three such numbers and is loaded once for each expected line, so one fault
    // must not hide the next. A number too large for its field leaves the default 0 and is not
    // wrapped or cut to fit.
    const SceneCase cases[] = {
        {"OutOfRange", "Scenes/OutOfRange.json at /objects/0/components/0/fields/speed: number out of range"},
        {"OutOfRange", "Scenes/OutOfRange.json at /objects/0/components/0/fields/count: number out of range"},
        {"OutOfRange", "Scenes/OutOfRange.json at /objects/0/components/0/fields/onValue/0/arg: number out of range"},
    };
    for (const auto& c : cases) ExpectLoad(c, true);
    Probe* a = ProbeOn("A");
    EXPECT_EQ(a->count, 0);
    EXPECT_EQ(a->speed, 0.0f);
}

// Content written to a fresh content folder for each case.
class ContentFaultTest : public ContentTest {
protected:
    void SetUp() override
    {
        // The base SetUp sets the root to the fixtures, so the temporary folder has to be set
        // after it. In the other order the tests would read the fixture files.
        ContentTest::SetUp();
        engine::Content::SetRoot(dir_.Path(""));
    }
    void Write(const std::string& path, const std::string& text)
    {
        // A file stream does not create folders, so the parent folders come first. The stream in
        // the next line is a temporary that closes at the end of its statement, so the text is
        // complete on disk before a load reads it.
        std::filesystem::create_directories(std::filesystem::path(dir_.Path(path)).parent_path());
        std::ofstream(dir_.Path(path)) << text;
    }
    // Objects nested depth levels deep through "children".
    static std::string Nested(int depth)
    {
        std::string text;
        // Each round opens an object and its list of children, and the second loop closes both.
        // Nested(2) gives n, n and leaf: depth + 1 objects in a line, and 2 * depth + 3 levels of
        // JSON.
        for (int i = 0; i < depth; ++i) text += R"({"name": "n", "children": [)";
        text += R"({"name": "leaf"})";
        for (int i = 0; i < depth; ++i) text += "]}";
        return R"({"objects": [)" + text + "]}";
    }

private:
    support::TempDir dir_;
};

TEST_F(ContentFaultTest, FaultsOutsideTheUsualChecksFailTheLoadWithFileAndPlace)
{
    // When a fault lies inside a template, the place runs from the scene into the template, as in
    // /objects/0/template:Templates/T/components/0/enable. An override aimed at a component whose
    // type is not a text is reported as having no such component. The layer 4294967296 is 2^32,
    // which would become 0 if it were cut to 32 bits. Nested(5000) meets the JSON limit of 256
    // levels, while Nested(70) has only 143 levels of JSON and so reaches the object limit of 64.
    const struct {
        // Owns its text, as some cases are put together at run time and a plain pointer to them
        // would dangle.
        std::string scene;
        std::string tpl; // Templates/T.json, when given
        const char* expected;
    } cases[] = {
        {R"({"objects": [{"components": [{"type": "Probe", "fields": {"speed": 1e400}}]}]})", "",
         "Scenes/S.json: broken JSON: [json.exception.out_of_range.406] number overflow parsing '1e400'"},
        {R"({"objects": [{"components": [{"type": "Probe", "enabled": "yes"}]}]})", "",
         "Scenes/S.json at /objects/0/components/0/enabled: expected true or false"},
        {R"({"objects": [{"components": [{"type": "Probe", "id": 4}]}]})", "",
         "Scenes/S.json at /objects/0/components/0/id: expected a text"},
        {R"({"objects": [{"layer": 4294967296}]})", "", "Scenes/S.json at /objects/0/layer: number out of range"},
        {R"({"objects": [{"components": [{"type": "Probe", "feilds": {"count": 1}}]}]})", "",
         "Scenes/S.json at /objects/0/components/0/feilds: unknown key 'feilds'"},
        {R"({"objects": [{"template": "Templates/T"}]})", R"({"components": [{"type": "Probe", "enable": false}]})",
         "Scenes/S.json at /objects/0/template:Templates/T/components/0/enable: unknown key 'enable'"},
        {R"({"objects": [{"template": "Templates/T", "id": 5}]})", R"({"name": "T"})", "Scenes/S.json at /objects/0/id: expected a text"},
        {R"({"objects": [{"template": "Templates/T", "components": []}]})", R"({"name": "T"})",
         "Scenes/S.json at /objects/0/components: unknown key 'components'"},
        {R"({"objects": [{"template": "Templates/T", "name": "x", "overrides": {"Probe": {"count": 1}}}]})", R"([{"name": "T"}])",
         "Scenes/S.json at /objects/0/template:Templates/T: expected an object"},
        {R"({"objects": [{"template": "Templates/T", "children": [{"name": "c"}]}]})", R"({"children": {"a": 1}})",
         "Scenes/S.json at /objects/0/template:Templates/T/children: expected a list of objects"},
        {R"({"objects": [{"template": "Templates/T", "overrides": {"Probe": {"count": 2}}}]})",
         R"({"components": [{"type": "Probe", "fields": [1]}]})",
         "Scenes/S.json at /objects/0/template:Templates/T/components/0/fields: expected an object of fields"},
        {R"({"objects": [{"template": "Templates/T", "overrides": {"Probe": {"count": 2}}}]})", R"({"components": [{"type": 5}]})",
         "Scenes/S.json at /objects/0/overrides: template 'Templates/T' has no component 'Probe' to override"},
        {R"({"objects": [{"template": "Templates/T", "overrides": {"Kid:Probe": {}}}]})", R"({"children": [{"name": 3}]})",
         "Scenes/S.json at /objects/0/overrides: template 'Templates/T' has no component 'Kid:Probe' to override"},
        {R"({"objects": [{"template": "Templates/T", "overrides": {"Probe": 1}}]})", R"({"components": [{"type": "Probe"}]})",
         "Scenes/S.json at /objects/0/overrides/Probe: expected an object of fields"},
        {R"({"objects": [{"template": "Templates/T"}]})", R"({"speed": 1e400})", "Templates/T.json: broken JSON"},
        {R"({"objects": [)" + std::string(100000, '[') + std::string(100000, ']') + "]}", "",
         "Scenes/S.json: JSON nested deeper than 256 levels"},
        {Nested(5000), "", "Scenes/S.json: JSON nested deeper than 256 levels"},
        {Nested(70), "", "objects nest deeper than 64 levels"},
    };
    // Gives each failing load a scene that must survive it.
    ASSERT_NE(engine::SceneManager::CreateScene("Current"), nullptr);
    for (const auto& c : cases) {
        Write("Scenes/S.json", c.scene);
        if (!c.tpl.empty()) Write("Templates/T.json", c.tpl);
        // The cases reuse the same paths with new text, so nothing loaded for an earlier case may
        // answer for this one.
        engine::Assets::UnloadAll();
        ExpectLoad({"S", c.expected}, false);
        ASSERT_EQ(engine::SceneManager::loadedScenes().size(), 1u) << c.expected;
        EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "Current") << "the current scene stays";
    }
}

TEST_F(ContentFaultTest, AnEventArgumentNamesAnEnumValueOrIsAFaultOfItsList)
{
    // An argument fits as a registered name or as the number of one, so "Fast" and 1 both select
    // Fast. "Quick" and 7 are neither, and the place in the message leads to the argument inside
    // the list.
    const struct {
        const char* arg;
        const char* error; // the error line, or null for none
        Mode mode; // after the list is raised with the probe at the other value
    } cases[] = {
        {R"("Fast")", nullptr, Mode::Fast},
        {"1", nullptr, Mode::Fast},
        {R"("Slow")", nullptr, Mode::Slow},
        {R"("Quick")", "/onValue/0/arg: 'SetMode' cannot take this argument: argument 1 (the text \"Quick\") does not fit", Mode::Fast},
        {"7", "/onValue/0/arg: 'SetMode' cannot take this argument: argument 1 (7) does not fit", Mode::Fast},
    };
    for (const auto& c : cases) {
        // The entry's target is the object's own id, so raising the event on this probe calls
        // SetMode on the same probe.
        Write("Scenes/S.json", std::string(R"({"objects": [{"name": "P", "id": "p", "components": [{"type": "Probe", "fields": )") +
                                   R"({"onValue": [{"target": {"ref": "p"}, "method": "SetMode", "arg": )" + c.arg + "}]}}]}]}");
        LogCapture log;
        ASSERT_NE(engine::SceneManager::LoadScene("S"), nullptr) << c.arg;
        // An empty text is contained in any error line, so this asks whether there was an error at
        // all.
        EXPECT_EQ(log.HasError(""), c.error != nullptr) << c.arg;
        if (c.error) {
            EXPECT_TRUE(log.HasError(c.error)) << c.arg << ": " << (log.lines().empty() ? "" : log.lines().back());
        }
        Probe* probe = ProbeOn("P");
        // A faulty list keeps no entry, so raising it leaves the mode; a good one sets it from the other value.
        probe->mode = c.error ? c.mode : (c.mode == Mode::Fast ? Mode::Slow : Mode::Fast);
        // The list passes a float, but the fixed argument is used in its place. For the case 1 the
        // probe starts at Slow and must end at Fast. For 7 it starts at Fast and must stay there.
        probe->onValue.Invoke(0.0f);
        EXPECT_EQ(probe->mode, c.mode) << c.arg;
    }
}

TEST_F(ContentFaultTest, TemplatesPlacedInsideTemplatesAreBoundedPerLoad)
{
    // Templates/L0 places L1 `copies` times, L1 places L2, and so on down to a plain leaf.
    const struct {
        // The objects multiply with each level. 15 levels of 3 end in 3^15, over 14 million
        // leaves, and 2 levels of 400 in 160000, both beyond the limit of 100000 although neither
        // nests deeply. 4 levels of 4 make 1 + 4 + 16 + 64 + 256 = 341. The case that loads stands
        // last, because its scene replaces Current, which the failing cases expect to find.
        int levels, copies;
        bool loads;
    } cases[] = {{15, 3, false}, {2, 400, false}, {4, 4, true}};
    ASSERT_NE(engine::SceneManager::CreateScene("Current"), nullptr);
    for (const auto& c : cases) {
        for (int level = 0; level < c.levels; ++level) {
            std::string children;
            for (int i = 0; i < c.copies; ++i)
                children += (i ? "," : "") + std::string(R"({"template": "Templates/L)") + std::to_string(level + 1) + "\"}";
            Write("Templates/L" + std::to_string(level) + ".json", R"({"name": "n", "children": [)" + children + "]}");
        }
        Write("Templates/L" + std::to_string(c.levels) + ".json", R"({"name": "leaf"})");
        Write("Scenes/S.json", R"({"objects": [{"template": "Templates/L0"}]})");
        // Files change their role between cases: L2 is the leaf of the second case and places four
        // copies of L3 in the third. A template kept from before would give the wrong count.
        engine::Assets::UnloadAll();
        LogCapture log;
        engine::Scene* scene = engine::SceneManager::LoadScene("S");
        EXPECT_EQ(scene != nullptr, c.loads) << c.levels << " levels of " << c.copies;
        if (c.loads) {
            // Every object has one Transform and the root is included, so this counts the objects
            // of the whole tree.
            EXPECT_EQ(scene->rootObjects()[0]->GetComponentsInChildren<engine::Transform>().size(), 341u);
            EXPECT_FALSE(log.HasError(""));
        } else {
            // Only the start of the place is compared, so the test does not depend on which child
            // exceeds the limit.
            EXPECT_TRUE(log.HasError("Scenes/S.json at /objects/0/template:Templates/L0/children/")) << c.levels;
            EXPECT_TRUE(log.HasError(": more than 100000 objects in one load")) << c.levels;
            EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "Current");
        }
    }
}

TEST_F(ContentFaultTest, ObjectsNestUpToTheLimit)
{
    // 63 objects around the leaf make 64 levels, the most that is allowed. The leaf then has 63
    // ancestors, which the loop below counts.
    Write("Scenes/Deep.json", Nested(63));
    engine::Scene* scene = engine::SceneManager::LoadScene("Deep");
    ASSERT_NE(scene, nullptr);
    engine::GameObject* leaf = engine::GameObject::Find("leaf");
    ASSERT_NE(leaf, nullptr);
    int depth = 0;
    for (engine::Transform* t = leaf->transform(); t->parent(); t = t->parent()) ++depth;
    EXPECT_EQ(depth, 63);
}

TEST_F(ContentFaultTest, DataAssetsAndTemplatesWithFaultsGiveErrors)
{
    Write("Items/Huge.json", R"({"type": "ItemAsset", "fields": {"price": 1e400}})");
    Write("Templates/List.json", R"([{"components": [{"type": 7}]}])");
    std::string error;
    EXPECT_FALSE(engine::Assets::Load<ItemAsset>("Items/Huge", error));
    // rfind with position 0 tries only the start of the text, so this checks that the message
    // begins with the file.
    EXPECT_EQ(error.rfind("Items/Huge.json: broken JSON", 0), 0u) << error;

    auto list = engine::Assets::LoadTemplate("Templates/List");
    // The file is valid JSON, so the template loads although its root is a list. The questions
    // asked of it next answer with false, an empty name and null, and the wrong shape becomes an
    // error only when it is instantiated.
    ASSERT_TRUE(list);
    EXPECT_FALSE(list->RootHasComponent("Probe"));
    EXPECT_EQ(list->name(), "");
    EXPECT_EQ(list->PeekComponent<Probe>("Probe"), nullptr);
    LogCapture log;
    std::vector<std::string> errors;
    EXPECT_EQ(list->Instantiate(nullptr, errors), nullptr);
    ASSERT_EQ(errors.size(), 1u);
    // The place / stands for the root of the file.
    EXPECT_EQ(errors[0], "Templates/List.json at /: expected an object");
}

} // namespace
