/*
 * Checks what managers do when their JSON template is broken: they are still created, with default
 * values, and the fault is logged and kept with the file and the place. Each test writes its
 * templates into a temporary directory that serves as the content root, then calls the getters
 * under a log capture. For the store a broken template has a further effect, as saving is switched
 * off and the existing record stays as it was.
 */
#include "StoreTest.h"
#include "engine/content/Assets.h"
#include "engine/content/Content.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/LogCapture.h"
#include "game/core/SingletonSceneSpecific.h"
#include "support/TempDir.h"

#include <fstream>
#include <string>

namespace {

// Each N is a separate type with its own instance and its own fault, so one test can try five
// templates side by side.
template <int N> class Managed : public Singleton<Managed<N>> {
public:
    int value = 0;
};
class Restricted : public SingletonSceneSpecific<Restricted> {};

// The test's own types, registered once per process.
void RegisterTestTypes()
{
    static bool registered = false;
    if (registered) return;
    registered = true;
    // The registered name is also the file name under Managers and the type named inside the
    // template.
    engine::TypeRegistry::Component<Managed<0>>("Managed0").Field("value", &Managed<0>::value);
    engine::TypeRegistry::Component<Managed<1>>("Managed1").Field("value", &Managed<1>::value);
    engine::TypeRegistry::Component<Managed<2>>("Managed2").Field("value", &Managed<2>::value);
    engine::TypeRegistry::Component<Managed<3>>("Managed3").Field("value", &Managed<3>::value);
    engine::TypeRegistry::Component<Managed<4>>("Managed4").Field("value", &Managed<4>::value);
    engine::TypeRegistry::Component<Restricted>("Restricted");
}

class ManagerTemplateTest : public StoreTest {
protected:
    void SetUp() override
    {
        RegisterTestTypes();
        engine::Content::SetRoot(dir.Path(""));
    }
    void TearDown() override
    {
        StoreTest::TearDown();
        // Assets loaded from this test's directory must not be served to a test that has another
        // one.
        engine::Assets::UnloadAll();
    }
    void Write(const std::string& type, const std::string& text)
    {
        std::filesystem::create_directories(dir.Path("Managers"));
        // The temporary stream is closed at the end of the statement, so the file is complete when
        // Write returns.
        std::ofstream(dir.Path("Managers/" + type + ".json")) << text;
    }

    support::TempDir dir;
};

template <int N> void ExpectBare(const LogCapture& log, const char* what, const std::string& place)
{
    Managed<N>* made = Managed<N>::Instance();
    ASSERT_NE(made, nullptr) << what;
    // A fault must not leave half a template behind: the value stays at its default of 0.
    EXPECT_EQ(made->value, 0) << what;
    const std::string file = "Managers/Managed" + std::to_string(N) + ".json";
    EXPECT_TRUE(log.HasError(file) && log.HasError("cannot use the template") && log.HasError(place)) << what;
    EXPECT_NE(Managed<N>::TemplateFault().find(place), std::string::npos) << what << ": " << Managed<N>::TemplateFault();
}

TEST_F(ManagerTemplateTest, ATemplateThatCannotBeUsedIsReportedWithItsFileAndPlace)
{
    // The text stops before its closing brackets, so parsing fails and the place is a byte
    // position, not a path in the document.
    Write("Managed0", R"({"name": "M", "components": [{"type": "Managed0", "fields": {"value": 4})");
    Write("Managed1", R"({"name": "M", "components": []})");
    // Well-formed JSON, but the value is text where the member is an int, so the error can name
    // the exact field.
    Write("Managed2", R"({"name": "M", "components": [{"type": "Managed2", "fields": {"value": "lots"}}]})");
    Write("Managed3", R"({"name": "M", "components": [{"type": "Managed3", "fields": {"value": 4}}]})");
    // Must exist before the first getter call, since the faults are logged while the managers are
    // made.
    LogCapture log;
    ExpectBare<0>(log, "broken JSON", "byte");
    ExpectBare<1>(log, "no component", "/components");
    ExpectBare<2>(log, "field of the wrong kind", "/components/0/fields/value");
    EXPECT_EQ(Managed<3>::Instance()->value, 4) << "a sound template is used";
    EXPECT_TRUE(Managed<3>::TemplateFault().empty());
    // No file was written for this type, which is a normal case and must not count as a fault.
    ASSERT_NE(Managed<4>::Instance(), nullptr);
    EXPECT_TRUE(Managed<4>::TemplateFault().empty()) << "no template is no fault";

    // Valid JSON of the wrong shape: an array where an object with components is expected.
    Write("Restricted", "[1, 2]");
    ASSERT_NE(Restricted::Instance(), nullptr);
    EXPECT_TRUE(log.HasError("Managers/Restricted.json at /components")) << "the scene-specific getter reports too";
}

TEST_F(ManagerTemplateTest, AStoreWhoseTemplateCannotBeUsedSaysSavingIsOffAndLeavesTheRecord)
{
    // The literal is cut to "tru", which makes the whole template unreadable, not just this field.
    Write("OfflineDataManager", R"({"name": "Store", "components": [{"type": "OfflineDataManager", "fields": {"localSaveOnly": tru}}]})");
    const std::string saved = PlayerRecordCodec::Write(PlayerData_Storage{});
    PutText(saved);
    LogCapture log;
    OfflineDataManager* store = OfflineDataManager::Instance();
    Frames();
    EXPECT_TRUE(log.HasError("SAVING IS OFF"));
    // Loading still has to report that it finished, so code that waits for it can go on.
    EXPECT_TRUE(store->hasFinishedLoadSaveFile);
    // Gives the store a balance that differs from the record, so a save that did write would
    // change the stored text.
    store->money = 5.0f;
    store->SaveAllData(true, false, true);
    EXPECT_EQ(StoredText(), saved);
}

} // namespace
