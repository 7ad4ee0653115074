/*
 * Builds the JSON objects that scene elements are made of. Place helpers yield a RectTransform,
 * which the element builders move into a "components" object beside the text, image or button
 * data. Optional keys such as "active" and "children" are written only when they differ from
 * visible and empty. Nothing is kept between calls, so a caller may add further components to a
 * returned object.
 */
#include "Widgets.h"

namespace levelgen::ui {

// Both anchors are the same point, so the size stays w by h whatever the parent's size.
Json anchored(float ax, float ay, float x, float y, float w, float h) {
  return {{"anchorMin", {ax, ay}},
          {"anchorMax", {ax, ay}},
          {"anchoredPosition", {x, y}},
          {"sizeDelta", {w, h}}};
}

Json rect(float x, float y, float w, float h) {
  return anchored(0, 0, x, y, w, h);
}

// The anchors span the parent's opposite corners and sizeDelta adds to that span, so zero means
// exactly the parent's size.
Json fill() {
  return {{"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"sizeDelta", {0, 0}}};
}

Json group(const std::string& name, bool active, Json place, Json children) {
  Json o = {{"name", name}};
  if (!active) o["active"] = false;
  o["components"] = {{"RectTransform", std::move(place)}};
  if (!children.empty()) o["children"] = std::move(children);
  return o;
}

Json text(const std::string& name, const std::string& value, int size, Json place,
          const Json& colour, const std::string& alignment) {
  return {{"name", name},
          {"components",
           {{"RectTransform", std::move(place)},
            {"Text",
             {{"text", value}, {"fontSize", size}, {"alignment", alignment}, {"color", colour}}}}}};
}

Json label(const std::string& name, const Words& words, int size, Json place, const Json& colour,
           const std::string& alignment) {
  // The English words serve twice: as the plain text stored in the scene and as one of the four
  // entries.
  Json o = text(name, words.english, size, std::move(place), colour, alignment);
  o["components"]["LocalizedText"] = {{"english", words.english},
                                      {"french", words.french},
                                      {"spanish", words.spanish},
                                      {"russian", words.russian}};
  return o;
}

Json panel(const std::string& name, bool active, Json place, const Json& colour, Json children) {
  Json o = {{"name", name}};
  if (!active) o["active"] = false;
  o["components"] = {{"RectTransform", std::move(place)}, {"Image", {{"color", colour}}}};
  if (!children.empty()) o["children"] = std::move(children);
  return o;
}

Json icon(const std::string& name, const std::string& picture, Json place, bool active) {
  Json o = {{"name", name}};
  if (!active) o["active"] = false;
  o["components"] = {{"RectTransform", std::move(place)},
                     {"Image", {{"texture", "Icons/" + picture}, {"raycastTarget", false}}}};
  return o;
}

Json call(const std::string& target, const std::string& component, const std::string& operation) {
  return {{"target", target}, {"component", component}, {"operation", operation}};
}

Json call(const std::string& target, const std::string& component, const std::string& operation,
          int argument) {
  Json c = call(target, component, operation);
  // Written even for 0, so a call with argument 0 differs from a call without one.
  c["argument"] = argument;
  return c;
}

Json button(const std::string& name, Json place, Json calls, Json children, const Json& colour,
            const std::string& picture) {
  // Starts as an empty object, because a default Json would be written as null when neither
  // picture nor colour is given. With both given, both keys are written.
  Json image = Json::object();
  if (!picture.empty()) image["texture"] = "Icons/" + picture;
  if (!colour.is_null()) image["color"] = colour;
  Json o = {{"name", name},
            {"components",
             {{"RectTransform", std::move(place)},
              {"Image", std::move(image)},
              {"Button", {{"onClick", std::move(calls)}}}}}};
  if (!children.empty()) o["children"] = std::move(children);
  return o;
}

Json frameRateMeter(Json place) {
  Json meter = text("FPS", "", 11, std::move(place), {0.98, 0.92, 0.78, 0.6}, "MiddleLeft");
  // The component has no fields to set, but needs an empty object to be stored as more than null.
  meter["components"]["FPS"] = Json::object();
  return meter;
}

}  // namespace levelgen::ui
