#pragma once
#include "engine/content/DataAsset.h"
#include "game/data/RewardData.h"
#include "game/interface/MarkableTargetID.h"
#include "game/quests/cutscene/MultiNPCCutsceneStuff.h"

#include <set>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

// A short optional task an NPC hands out: its texts, rewards, map target and cutscenes, and how
// its counters are made and advanced. Kinds derive from it.
class BaseMiniQuestData : public engine::DataAsset {
public:
    // The extra values the operations are given; every caller passes none.
    using Args = std::vector<std::string>;
    // The claim code of a bag without room for the rewards.
    static constexpr int kBagFullCode = -11;

    // A quest's counters: the current values and their targets.
    struct InitializeMiniQuestData {
        std::vector<float> current;
        std::vector<float> maximum;
        InitializeMiniQuestData() = default;
        // Both arrays as given.
        InitializeMiniQuestData(std::vector<float> cur, std::vector<float> max) : current(std::move(cur)), maximum(std::move(max)) {}
        // The targets, each counter at 0.
        explicit InitializeMiniQuestData(std::vector<float> max) : current(max.size(), 0.0f), maximum(std::move(max)) {}
    };

    // The mini-quest ID.
    std::string _questID;
    // Localisation id of the title.
    std::string _questTitleID;
    // Localisation id of the description.
    std::string _questDescID;
    // Granted on claim.
    std::vector<RewardData> _rewards;
    // Offered for watching an advertisement; nothing grants them.
    std::vector<RewardData> _rewardsAds;
    // Kept with the content; not read.
    glm::vec2 levelRequirement{0.0f, 9999.0f};
    // Scene name of the journal's map mark.
    std::string sceneLocation;
    // Map target of the quest, and the daily objective type credited on claim.
    MarkableTargetID markableTargetIDEnum = MarkableTargetID::ch0Kakek;
    // Played when the quest is offered.
    MultiNPCCutsceneStuff startingQuestMultiNPCCutscene;
    // Played when the quest is handed in.
    MultiNPCCutsceneStuff finishQuestMultiNPCCutscene;

    // The mini-quest ID.
    const std::string& QuestID() const { return _questID; }
    // Localisation id of the title.
    const std::string& QuestTitleID() const { return _questTitleID; }
    // Localisation id of the description.
    const std::string& QuestDescID() const { return _questDescID; }
    // Granted on claim.
    const std::vector<RewardData>& Rewards() const { return _rewards; }

    // True when the quest may be accepted now.
    virtual bool IsAcceptable(const Args& args) const;
    // The counters of a newly accepted quest.
    virtual InitializeMiniQuestData CreateProgress(const Args& args) const = 0;
    // Runs when the quest has been accepted.
    virtual void OnAccepted(const Args& args);
    // The progress IDs the quest listens to; empty listens to every ID.
    virtual std::set<std::string> GetProgressIDs(const Args& args) const = 0;
    // One increment per counter for a progress report of the ID and amount.
    virtual std::vector<float> ComputeProgressDelta(const std::string& progressID, const std::vector<float>& current,
                                                    const std::vector<float>& maximum, float amount, const Args& args) const = 0;
    // Runs when every counter has reached its target.
    virtual void OnCompleted();
    // True (code 0) when the claim may go ahead; a bag without room for the item rewards refuses with kBagFullCode.
    virtual bool IsClaimable(int& code, const Args& args) const;
    // Runs on claim: grants the rewards.
    virtual void OnClaimed();
    // Grants every reward in order, without notification.
    void GiveRewards() const;
    // Runs when the quest is abandoned.
    virtual void OnAbandoned(const Args& args);

    // Registers the base fields on a kind's type.
    template <class T> static void Describe(T& type)
    {
        type.Field("_questID", &BaseMiniQuestData::_questID)
            .Field("_questTitleID", &BaseMiniQuestData::_questTitleID)
            .Field("_questDescID", &BaseMiniQuestData::_questDescID)
            .Field("_rewards", &BaseMiniQuestData::_rewards)
            .Field("_rewardsAds", &BaseMiniQuestData::_rewardsAds)
            .Field("levelRequirement", &BaseMiniQuestData::levelRequirement)
            .Field("sceneLocation", &BaseMiniQuestData::sceneLocation)
            .Field("markableTargetIDEnum", &BaseMiniQuestData::markableTargetIDEnum)
            .Field("startingQuestMultiNPCCutscene", &BaseMiniQuestData::startingQuestMultiNPCCutscene)
            .Field("finishQuestMultiNPCCutscene", &BaseMiniQuestData::finishQuestMultiNPCCutscene);
    }
};
