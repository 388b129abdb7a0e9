/*
 * Counts down in unscaled time and, when the countdown ends, turns the length of that single frame
 * into a rate; the label text is built again from the last rate on each update.
 */
#include "game/ui/widgets/FPSCounter.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Label.h"

#include <cmath>

#include <fmt/format.h>

void FPSCounter::Register()
{
    engine::TypeRegistry::Component<FPSCounter>("FPSCounter").Field("refresh", &FPSCounter::refresh).Field("format", &FPSCounter::format);
}

void FPSCounter::OnStart()
{
    if (!label) label = gameObject()->GetComponent<engine::Label>();
}

void FPSCounter::OnUpdate()
{
    const float t = engine::Time::unscaledDeltaTime();
    // An expired timer is only reloaded here, so measuring starts on a later frame and the label
    // shows 0 until then.
    if (timer <= 0.0f) timer = refresh;
    else timer -= t;
    // The tolerance keeps a steady 60 frames a second from reading 59 through rounding of the frame time.
    if (timer <= 0.0f && t > 0.0f) fps = static_cast<float>(std::floor(1.0 / static_cast<double>(t) + 1e-3));
    if (!label) return;
    std::string shown = format;
    const std::string number = fmt::format("{}", fps);
    // The search resumes behind the inserted number, so replaced text is not scanned again.
    for (std::size_t at = shown.find("{0}"); at != std::string::npos; at = shown.find("{0}", at + number.size()))
        shown.replace(at, 3, number);
    label->SetText(shown);
}
