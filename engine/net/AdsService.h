#pragma once
#include <memory>
#include <string>

namespace engine {

class AdsListener;

// An advertising service: started once, then asked to load and show advertisements of named units.
// Every answer arrives later as a report to the listener, from Poll on the main thread.
class AdsService {
public:
    virtual ~AdsService() = default;

    // Starts the service for the game's identifier; reports to the listener when done.
    virtual void Initialize(const std::string& gameId, bool testMode, AdsListener* listener) = 0;
    // Asks for an advertisement of the unit; reports loaded or failed to the listener.
    virtual void Load(const std::string& unit, AdsListener* listener) = 0;
    // Shows the unit's loaded advertisement; reports start, then complete or failure, to the listener.
    virtual void Show(const std::string& unit, AdsListener* listener) = 0;
    // Delivers the reports that are due after realSeconds more of real time; runs once per frame.
    virtual void Poll(double realSeconds) = 0;
    // Forgets the listener: no report reaches it any more.
    virtual void Forget(const AdsListener* listener) = 0;

    // The service in use; the local stand-in until one is set.
    static AdsService& Current();
    // Makes the service the one in use (null: a new local stand-in with the environment's settings).
    static void Use(std::unique_ptr<AdsService> service);
};

} // namespace engine
