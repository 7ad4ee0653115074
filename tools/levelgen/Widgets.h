#pragma once
// Interface elements of the front-end scenes (boot and menu) as scene JSON:
// rectangles on the 800 x 480 reference screen, texts, images, buttons and
// their calls, and labels that follow the player's language.
#include <nlohmann/json.hpp>
#include <string>

namespace levelgen::ui {

using Json = nlohmann::ordered_json;

// An element whose centre sits at (x, y) from its anchor point, a fraction of
// the parent's rectangle: (0, 0) bottom left, (1, 1) top right.
Json anchored(float ax, float ay, float x, float y, float w, float h);
// An element placed by its centre from the parent's bottom left corner.
Json rect(float x, float y, float w, float h);
// The parent's whole rectangle.
Json fill();

// A label in the four languages of the menus; Russian in Cyrillic.
struct Words {
  std::string english, french, spanish, russian;
};

// A plain object that only groups its children.
Json group(const std::string& name, bool active, Json place, Json children = Json::array());
Json text(const std::string& name, const std::string& value, int size, Json place,
          const Json& colour, const std::string& alignment = "MiddleCenter");
// A fixed text that shows the entry for the player's language.
Json label(const std::string& name, const Words& words, int size, Json place, const Json& colour,
           const std::string& alignment = "MiddleCenter");
// A coloured rectangle that keeps the pointer off what lies beneath.
Json panel(const std::string& name, bool active, Json place, const Json& colour,
           Json children = Json::array());
// A picture from resources/Icons that lets the pointer through to its button.
Json icon(const std::string& name, const std::string& picture, Json place, bool active = true);

// The frame-rate meter: a small pale text that the FPS component fills.
Json frameRateMeter(Json place);

// One call of a click: an operation of a component on the object at `target`.
Json call(const std::string& target, const std::string& component, const std::string& operation);
Json call(const std::string& target, const std::string& component, const std::string& operation,
          int argument);

// A button filled with `colour` (or showing `picture` from resources/Icons
// when given) that makes the calls in order.
Json button(const std::string& name, Json place, Json calls, Json children,
            const Json& colour = nullptr, const std::string& picture = {});

}  // namespace levelgen::ui
