/*
 * Runs the static Register of the ui component types in one pass, so that content can name them
 * afterwards. The calls stand in alphabetical order, as do the includes. A base such as Selectable
 * has no line here, because a derived type adds the base's field in its own Register, as Slider
 * does. Sprite has none either: ReadField reads it as a value.
 */
#include "engine/ui/RegisterUiTypes.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RaycastBlocker.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {

void RegisterUiTypes()
{
    Button::Register();
    Canvas::Register();
    CanvasGroup::Register();
    CanvasScaler::Register();
    ContentSizeFitter::Register();
    Dropdown::Register();
    GridLayoutGroup::Register();
    HorizontalLayoutGroup::Register();
    Image::Register();
    InputField::Register();
    Label::Register();
    RawImage::Register();
    RaycastBlocker::Register();
    RectTransform::Register();
    ScrollRect::Register();
    Slider::Register();
    Toggle::Register();
    VerticalLayoutGroup::Register();
}

} // namespace engine
