/*
 * Drives input actions through whole engine frames and checks what they report: held state, press
 * and release edges, values and performed flags. Input goes in by two routes: the scripted device,
 * which addresses an action by its name, and plugged control devices, which an action reads
 * through its binding paths. Input set between frames shows up after the next Frame() call, so the
 * tests enable an action, set input, run a frame and then check. Devices and enabled actions are
 * engine-wide state behind static calls, which is why the fixture shuts the loop down after each
 * test.
 */
#include "engine/input/InputAction.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Loop.h"
#include "engine/core/Time.h"
#include "engine/input/ControlDevice.h"
#include "engine/input/InputActionEvent.h"
#include "engine/input/InputSystem.h"
#include "engine/input/OnScreenStick.h"
#include "engine/input/ScriptedDevice.h"

#include <memory>

#include <gtest/gtest.h>

namespace {

using engine::InputAction;
using engine::InputBinding;

class InputActionTest : public ::testing::Test {
protected:
    // Runs after the test body has returned, so the actions local to a test are already destroyed
    // when the loop shuts down.
    void TearDown() override { engine::Loop::Shutdown(); }
    static void Frame() { engine::Loop::RunFrame(1.0f / 60.0f); }

    // Returns a disabled action, so a test has to call Enable() on its own object before input
    // reaches it. Without bindings the action can still be driven by the scripted device through
    // its name.
    static InputAction Make(const char* name, InputAction::Type type, std::vector<InputBinding> bindings = {})
    {
        InputAction a;
        a.name = name;
        a.type = type;
        a.bindings = std::move(bindings);
        return a;
    }
    static InputBinding Path(const char* path)
    {
        InputBinding b;
        b.path = path;
        return b;
    }
    // Registers a new device and hands back a shared pointer to it, through which the test sets
    // buttons and controls while the input system knows the same object.
    static std::shared_ptr<engine::ControlDevice> Plug(engine::InputDevice::Kind kind)
    {
        auto device = std::make_shared<engine::ControlDevice>(kind);
        engine::InputSystem::AddDevice(device);
        return device;
    }

    engine::ScriptedDevice& script = engine::InputSystem::Scripted();
};

struct Edges {
    bool held, pressed, released;
};

// Takes the three flags at one moment. The order of the initializers has to match the fields of
// Edges, since all of them are bool and a swap would still compile.
Edges Read(const InputAction& a) { return {a.IsPressed(), a.WasPressedThisFrame(), a.WasReleasedThisFrame()}; }

TEST_F(InputActionTest, ButtonEdgesLastOneFrameEach)
{
    InputAction jump = Make("Jump", InputAction::Type::Button);
    jump.Enable();
    script.Press("Jump");
    Frame();
    EXPECT_TRUE(Read(jump).held && Read(jump).pressed && jump.WasPerformedThisFrame());
    Frame();
    EXPECT_TRUE(Read(jump).held);
    // The key is still down, but the press edge and the performed flag belong to the frame in
    // which it went down.
    EXPECT_FALSE(Read(jump).pressed || jump.WasPerformedThisFrame());
    script.Release("Jump");
    Frame();
    EXPECT_FALSE(Read(jump).held);
    EXPECT_TRUE(Read(jump).released);
    Frame();
    EXPECT_FALSE(Read(jump).released);
}

TEST_F(InputActionTest, AKeyPressedAndLetGoBetweenTwoFramesStillCountsAsOnePress)
{
    auto keyboard = Plug(engine::InputDevice::Kind::Keyboard);
    InputAction bag = Make("Inventory", InputAction::Type::Button, {Path("<Keyboard>/tab")});
    bag.Enable();
    keyboard->SetButton("tab", true);
    // Both changes arrive before a frame has read the device. Reading just the current state would
    // find the key up and lose the tap, so the press has to be remembered until a frame has shown
    // it.
    keyboard->SetButton("tab", false);
    Frame();
    EXPECT_TRUE(Read(bag).held && Read(bag).pressed && bag.WasPerformedThisFrame()) << "the tap counts in the next frame";
    Frame();
    EXPECT_FALSE(Read(bag).held);
    EXPECT_TRUE(Read(bag).released);
    Frame();
    EXPECT_FALSE(Read(bag).held || Read(bag).pressed || Read(bag).released) << "and once only";

    // Two taps in consecutive frames need four frames to play out: first down, first up, second
    // down, second up. The loop covers the first two, so the second tap is still waiting when it
    // ends.
    for (int tap = 0; tap < 2; ++tap) {
        keyboard->SetButton("tab", true);
        keyboard->SetButton("tab", false);
        Frame();
    }
    EXPECT_TRUE(Read(bag).released) << "a tap in the frame after a tap shows the first one up";
    Frame();
    EXPECT_TRUE(Read(bag).pressed) << "then the second one down";
    Frame();
    EXPECT_FALSE(Read(bag).held);

    keyboard->SetButton("tab", true);
    Frame();
    // Unlike the tap above, the key starts and ends this frame down, so the action reports neither
    // an up nor a new press.
    keyboard->SetButton("tab", false);
    keyboard->SetButton("tab", true);
    Frame();
    EXPECT_TRUE(Read(bag).held);
    EXPECT_FALSE(Read(bag).pressed) << "a held key let go and pressed again within a frame stays held";
}

TEST_F(InputActionTest, AnActionEventRaisesItsListOncePerPressOfTheEnabledAction)
{
    auto* binding = engine::GameObject::Create("Keys")->AddComponent<engine::InputActionEvent>();
    binding->actionName = "Inventory";
    int raised = 0;
    binding->onPerformed.AddListener([&raised] { ++raised; });
    InputAction inventory = Make("Inventory", InputAction::Type::Button);
    // The component looks for an enabled action by name. This tap falls in a frame where none is
    // enabled, so nothing is raised.
    script.Tap("Inventory");
    Frame();
    EXPECT_EQ(raised, 0) << "the action is not enabled";
    inventory.Enable();
    script.Press("Inventory");
    Frame();
    Frame();
    EXPECT_EQ(raised, 1) << "held down, it raises once";
    // The lookup gives back the address of the test's own object, not of a copy, and stops finding
    // it as soon as Disable() is called.
    EXPECT_EQ(engine::InputSystem::FindEnabledAction("Inventory"), &inventory);
    inventory.Disable();
    EXPECT_EQ(engine::InputSystem::FindEnabledAction("Inventory"), nullptr);
}

TEST_F(InputActionTest, TapLastsOneFrameAndHoldItsSeconds)
{
    InputAction tap = Make("Tap", InputAction::Type::Button);
    InputAction hold = Make("Hold", InputAction::Type::Button);
    tap.Enable();
    hold.Enable();
    Frame(); // the tap's frame runs a physics step
    script.Tap("Tap");
    script.Hold("Hold", 0.11);
    Frame();
    EXPECT_TRUE(tap.WasPressedThisFrame());
    Frame();
    EXPECT_TRUE(tap.WasReleasedThisFrame());
    // Starts at 2 for the two frames already run since Hold was called. The loop adds one for each
    // further frame that still finds the action held, and the limit of 100 ends it if the hold
    // never lets go. 0.11 s is 6.6 frames, so the action is held at 0, 1/60 and so on up to 6/60 =
    // 0.1 s, which makes 7 frames.
    int heldFrames = 2;
    while (hold.IsPressed() && heldFrames < 100) {
        Frame();
        heldFrames += hold.IsPressed();
    }
    EXPECT_EQ(heldFrames, 7); // from its first frame until 0.11 s later, at 60 frames a second
}

TEST_F(InputActionTest, ResetSilencesAHeldButtonUntilItIsPressedAgain)
{
    InputAction slow = Make("Slow", InputAction::Type::Button);
    slow.Enable();
    script.Press("Slow");
    Frame();
    // Reset takes effect at once, without a frame. The button is still down on the device, so the
    // next frame must not turn it into a new press; a frame has to see it released first.
    slow.Reset();
    EXPECT_FALSE(slow.IsPressed());
    Frame();
    EXPECT_FALSE(slow.IsPressed());
    EXPECT_FALSE(slow.WasPressedThisFrame());
    script.Release("Slow");
    Frame();
    script.Press("Slow");
    Frame();
    EXPECT_TRUE(slow.IsPressed() && slow.WasPressedThisFrame());
}

// Covers the ways a binding can be put together: four directions into a vector, a negative and
// positive key into an axis, and a single path.
TEST_F(InputActionTest, BindingsReadDevicesAndTheStrongestWins)
{
    auto keyboard = Plug(engine::InputDevice::Kind::Keyboard);
    auto pad = Plug(engine::InputDevice::Kind::Gamepad);
    InputBinding wasd;
    wasd.up = "<Keyboard>/w";
    wasd.down = "<Keyboard>/s";
    wasd.left = "<Keyboard>/a";
    wasd.right = "<Keyboard>/d";
    InputBinding axis;
    axis.negative = "<Keyboard>/q";
    axis.positive = "<Keyboard>/e";
    InputAction move = Make("Move", InputAction::Type::Value, {wasd, Path("<Gamepad>/leftStick")});
    InputAction turn = Make("Turn", InputAction::Type::Value, {axis});
    move.Enable();
    turn.Enable();

    keyboard->SetButton("w", true);
    keyboard->SetButton("d", true);
    keyboard->SetButton("q", true);
    Frame();
    // Up and right together give (1, 1), which is scaled to length 1, so each part is 1 / sqrt(2)
    // = 0.7071. Diagonal movement is therefore no faster than straight movement.
    EXPECT_NEAR(move.ReadValue().x, 0.7071f, 1e-4f);
    EXPECT_NEAR(move.ReadValue().y, 0.7071f, 1e-4f);
    EXPECT_FLOAT_EQ(turn.ReadAxis(), -1.0f);

    keyboard->SetButton("w", false);
    keyboard->SetButton("d", false);
    // With w and d up the key binding yields zero, so the stick's length of 0.3 wins. The value
    // comes through unscaled, hence the exact comparison.
    pad->SetControl("leftStick", {0.0f, -0.3f});
    Frame();
    EXPECT_EQ(move.ReadValue(), glm::vec2(0.0f, -0.3f));
    EXPECT_TRUE(move.WasPerformedThisFrame());
    Frame();
    EXPECT_FALSE(move.WasPerformedThisFrame()); // a value performs when it changes
}

TEST_F(InputActionTest, PassThroughPerformsOnEveryChangeIncludingZero)
{
    auto mouse = Plug(engine::InputDevice::Kind::Mouse);
    InputAction look = Make("Look", InputAction::Type::PassThrough, {Path("<Mouse>/delta")});
    look.Enable();
    mouse->SetControl("delta", {3.0f, 1.0f});
    Frame();
    EXPECT_TRUE(look.WasPerformedThisFrame());
    // Going back to zero is a change too, so a pass-through action performs for it, and the
    // listener learns that the movement has ended.
    mouse->SetControl("delta", {0.0f, 0.0f});
    Frame();
    EXPECT_TRUE(look.WasPerformedThisFrame());
    EXPECT_EQ(look.ReadValue(), glm::vec2(0.0f));
}

// Actions are read at the start of the frame, so the frame's physics steps see this frame's input.
class PhysicsReader : public engine::Behaviour {
public:
    // Borrowed, not owned. It has to point to a living action before the first physics step runs,
    // because OnPhysicsStep uses it without a null check.
    InputAction* action = nullptr;
    int pressedSteps = 0;

protected:
    // Adds the flags as 0 or 1, so the totals are the number of steps that saw the press edge and
    // the number that saw the button held. One frame may add several steps or none.
    void OnPhysicsStep() override
    {
        pressedSteps += action->WasPressedThisFrame();
        heldSteps += action->IsPressed();
    }

public:
    int heldSteps = 0;
};

TEST_F(InputActionTest, ATapReachesAPhysicsStepAtEveryFramePhase)
{
    // At 60 frames and 50 steps a second, one frame in six runs no physics step.
    InputAction jump = Make("Jump", InputAction::Type::Button);
    jump.Enable();
    auto* reader = engine::GameObject::Create("reader")->AddComponent<PhysicsReader>();
    reader->action = &jump;
    // Each pass runs 6 + 1 = 7 frames, one more than the cycle of six, so the six passes start
    // their taps at six different places in it. One of them meets the frame without a physics
    // step.
    for (int phase = 0; phase < 6; ++phase) {
        reader->heldSteps = 0;
        int pressedFrames = 0, heldFrames = 0;
        script.Tap("Jump");
        for (int i = 0; i < 6; ++i) {
            Frame();
            pressedFrames += jump.WasPressedThisFrame();
            heldFrames += jump.IsPressed();
        }
        EXPECT_GE(reader->heldSteps, 1) << "phase " << phase;
        EXPECT_EQ(pressedFrames, 1) << "phase " << phase;
        // A second held frame is allowed because a tap that starts in a frame without a physics
        // step has to last into the next one to be seen by a step. The press edge still shows in
        // one frame.
        EXPECT_LE(heldFrames, 2) << "phase " << phase;
        Frame(); // moves the next tap one frame on in the six-frame cycle
    }
}

TEST_F(InputActionTest, APausedTapLastsOneFrame)
{
    InputAction submit = Make("Submit", InputAction::Type::Button);
    submit.Enable();
    // At time scale 0 no game time builds up toward a physics step, so a tap that waited for one
    // would stay down during the whole pause.
    engine::Time::SetTimeScale(0.0f);
    script.Tap("Submit");
    Frame();
    EXPECT_TRUE(submit.IsPressed());
    Frame();
    EXPECT_FALSE(submit.IsPressed());
    // The scale is set through a static call and is put back by hand. The checks above are EXPECT,
    // which do not leave the test on failure, so this line is still reached.
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(InputActionTest, ActionsUpdateBeforeThePhysicsSteps)
{
    InputAction jump = Make("Jump", InputAction::Type::Button);
    jump.Enable();
    auto* reader = engine::GameObject::Create("reader")->AddComponent<PhysicsReader>();
    reader->action = &jump;
    script.Press("Jump");
    engine::Loop::RunFrame(2.0f / 50.0f); // two physics steps in one frame
    // Both steps of the frame see the same press edge. If actions were read after the steps, the
    // count would be 0.
    EXPECT_EQ(reader->pressedSteps, 2);
}

TEST_F(InputActionTest, CopiesStartDisabledAndDestroyedActionsAreForgotten)
{
    auto action = std::make_unique<InputAction>(Make("Jump", InputAction::Type::Button));
    action->Enable();
    // The copy takes over the settings but not the enabled state, so it is not registered and the
    // press below does not reach it.
    InputAction copy = *action;
    EXPECT_FALSE(copy.enabled());
    action.reset();
    script.Press("Jump");
    Frame(); // would touch a freed action if it were still registered
    EXPECT_FALSE(copy.IsPressed());
}

// Queries a control by its path without an action. The last two checks show that a path to a
// device that is not plugged in, or text that is no path, reads as not pressed.
TEST_F(InputActionTest, PlainKeyQueries)
{
    auto keyboard = Plug(engine::InputDevice::Kind::Keyboard);
    keyboard->SetButton("space", true);
    Frame();
    EXPECT_TRUE(engine::InputSystem::GetKey("<Keyboard>/space"));
    EXPECT_TRUE(engine::InputSystem::GetKeyDown("<Keyboard>/space"));
    Frame();
    EXPECT_FALSE(engine::InputSystem::GetKeyDown("<Keyboard>/space"));
    keyboard->SetButton("space", false);
    Frame();
    EXPECT_TRUE(engine::InputSystem::GetKeyUp("<Keyboard>/space"));
    EXPECT_FALSE(engine::InputSystem::GetKey("<Keyboard>/space"));
    EXPECT_FALSE(engine::InputSystem::GetKey("<Gamepad>/space"));
    EXPECT_FALSE(engine::InputSystem::GetKey("no path"));
}

TEST_F(InputActionTest, OnScreenStickFeedsItsPathAndLetsGoWhenDisabled)
{
    InputAction move = Make("Move", InputAction::Type::Value, {Path("<OnScreen>/leftStick")});
    move.Enable();
    auto* stick = engine::GameObject::Create("stick")->AddComponent<engine::OnScreenStick>();
    stick->controlPath = "<OnScreen>/leftStick";
    // The point of the press becomes the centre of the stick. Dragging 25 to the right gives 0.5,
    // so full deflection is 50 away, and the later drag of 200 is limited to length 1.
    stick->OnPointerDown({100.0f, 100.0f});
    stick->OnDrag({125.0f, 100.0f});
    Frame();
    EXPECT_EQ(move.ReadValue(), glm::vec2(0.5f, 0.0f));
    stick->OnDrag({100.0f, 300.0f});
    Frame();
    EXPECT_EQ(move.ReadValue(), glm::vec2(0.0f, 1.0f));
    // Disabling the stick in mid-drag has to bring its control back to zero, or the action would
    // keep moving with no pointer on the stick.
    stick->SetEnabled(false);
    Frame();
    EXPECT_EQ(move.ReadValue(), glm::vec2(0.0f));

    LogCapture log;
    stick->controlPath = "<Gamepad>/leftStick";
    stick->SetEnabled(true);
    stick->OnDrag({0.0f, 0.0f});
    auto lines = log.lines();
    // An assertion rather than an expectation, since calling back() on an empty list is undefined.
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.back().find("not on the on-screen device"), std::string::npos);
}

} // namespace
