/*
 * Converts the notification book to JSON text and back. Reading goes through small accessors that
 * check presence and type and throw std::runtime_error naming the place, so the caller gets either
 * a complete, checked book or an exception. The checks between entries protect what the service
 * relies on: unique ids below nextId, and a listed channel for every notification. The UTF-8 test
 * asks the same JSON writer that later produces the file, so the two cannot disagree.
 */
#include "engine/notify/detail/NotificationFile.h"

#include <limits>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>

namespace eng::detail {
namespace {

using Json = nlohmann::json;
using Millis = std::chrono::milliseconds;

// Beyond this a time point of the system clock (nanoseconds in 64 bits) overflows.
constexpr int64_t kMaxMillis = std::numeric_limits<int64_t>::max() / 1'000'000 - 1;

// Being marked as never returning lets importanceOf() end in this call without a return value.
[[noreturn]] void bad(const std::string& what) {
  throw std::runtime_error(what);
}

// Returns a reference into the given object, which must outlive it. The place goes into the
// message, as in "channel 2 has no name".
const Json& member(const Json& object, const char* name, const std::string& where) {
  if (!object.is_object()) bad(where + " is not an object");
  const auto it = object.find(name);
  if (it == object.end()) bad(where + " has no " + name);
  return *it;
}

std::string text(const Json& object, const char* name, const std::string& where) {
  const Json& v = member(object, name, where);
  if (!v.is_string()) bad(where + "." + name + " is not a text");
  return v.get<std::string>();
}

int64_t integer(const Json& object, const char* name, const std::string& where) {
  const Json& v = member(object, name, where);
  // An unsigned value above the signed 64-bit maximum would turn negative when converted, so it is
  // refused first. A number written as 1.0 is a floating-point value to the parser and is refused
  // too.
  if (!v.is_number_integer() ||
      (v.is_number_unsigned() &&
       v.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())))
    bad(where + "." + name + " is not a whole number");
  return v.get<int64_t>();
}

NotificationImportance importanceOf(const std::string& name, const std::string& where) {
  // A new importance has to be added to this list as well as to importanceName(), or files that
  // use it are refused.
  for (auto i : {NotificationImportance::Min, NotificationImportance::Low,
                 NotificationImportance::Default, NotificationImportance::High})
    if (name == importanceName(i)) return i;
  bad(where + ".importance \"" + name + "\" is not min, low, default or high");
}

const Json& array(const Json& doc, const char* name) {
  const Json& v = member(doc, name, "the file");
  if (!v.is_array()) bad(std::string(name) + " is not a list");
  return v;
}

}  // namespace

std::string writeNotificationBook(const NotificationBook& book) {
  Json channels = Json::array();
  // Each inner pair starts with a string, which makes nlohmann build an object from the braces and
  // not a list.
  for (const NotificationChannel& c : book.channels)
    channels.push_back({{"id", c.id},
                        {"name", c.name},
                        {"importance", importanceName(c.importance)},
                        {"description", c.description}});
  Json scheduled = Json::array();
  for (const ScheduledNotification& n : book.scheduled) {
    // The cast cuts off fractions of a millisecond; schedule() has already rounded up to whole
    // ones, so nothing is lost.
    const auto millis =
        std::chrono::duration_cast<Millis>(n.content.fireTime.time_since_epoch()).count();
    scheduled.push_back({{"id", n.id},
                         {"channel", n.channel},
                         {"title", n.content.title},
                         {"text", n.content.text},
                         {"fireTime", millis},
                         {"smallIcon", n.content.smallIcon},
                         {"largeIcon", n.content.largeIcon}});
  }
  const Json doc = {{"nextId", book.nextId}, {"channels", channels}, {"scheduled", scheduled}};
  return doc.dump(2) + "\n";
}

NotificationBook readNotificationBook(const std::string& input) {
  Json doc;
  // The parser's exceptions are not std::runtime_error, so they are turned into one, the type that
  // load() catches.
  try {
    doc = Json::parse(input);
  } catch (const Json::exception& e) {
    bad(std::string("not JSON: ") + e.what());
  }
  if (!doc.is_object()) bad("not a JSON object");
  NotificationBook book;
  const int64_t nextId = integer(doc, "nextId", "the file");
  // The range is checked in 64 bits, before the narrowing cast could hide a value that is too
  // large.
  if (nextId < 1 || nextId > std::numeric_limits<int32_t>::max()) bad("nextId is out of range");
  book.nextId = static_cast<int32_t>(nextId);

  // Filled here and used again for the notifications below, so the channels must be read first.
  std::set<std::string> channelIds;
  for (const Json& c : array(doc, "channels")) {
    // Entries are counted from 1 in messages. The size of the list serves as the counter because
    // each entry is either added or ends the reading.
    const std::string where = "channel " + std::to_string(book.channels.size() + 1);
    NotificationChannel channel{text(c, "id", where), text(c, "name", where),
                                importanceOf(text(c, "importance", where), where),
                                text(c, "description", where)};
    if (channel.id.empty()) bad(where + " has an empty id");
    if (!channelIds.insert(channel.id).second) bad("channel " + channel.id + " is listed twice");
    book.channels.push_back(std::move(channel));
  }

  std::set<int64_t> ids;
  for (const Json& n : array(doc, "scheduled")) {
    const std::string where = "notification " + std::to_string(book.scheduled.size() + 1);
    const int64_t id = integer(n, "id", where);
    // An id at or above nextId would be given out a second time later. With nextId 3, just 1 and 2
    // are allowed.
    if (id < 1 || id >= book.nextId)
      bad(where + " has id " + std::to_string(id) + ", not 1 to nextId - 1");
    // Without this check the map in load() would quietly keep the first of two notifications with
    // the same id.
    if (!ids.insert(id).second) bad("notification id " + std::to_string(id) + " is listed twice");
    ScheduledNotification s;
    s.id = static_cast<int32_t>(id);
    s.channel = text(n, "channel", where);
    if (!channelIds.contains(s.channel))
      bad(where + " is on channel " + s.channel + ", which is not listed");
    s.content.title = text(n, "title", where);
    s.content.text = text(n, "text", where);
    const int64_t millis = integer(n, "fireTime", where);
    // Checked before the conversion to the system clock's finer unit, where the multiplication
    // could overflow.
    if (millis < -kMaxMillis || millis > kMaxMillis) bad(where + ".fireTime is out of range");
    s.content.fireTime = std::chrono::system_clock::time_point(
        std::chrono::duration_cast<std::chrono::system_clock::duration>(Millis(millis)));
    s.content.smallIcon = text(n, "smallIcon", where);
    s.content.largeIcon = text(n, "largeIcon", where);
    book.scheduled.push_back(std::move(s));
  }
  return book;
}

// Making the JSON value does not check the text; writing it out does, and throws on bytes that are
// not UTF-8. The written text itself is not needed.
bool isValidUtf8(const std::string& text) {
  try {
    (void)Json(text).dump();
    return true;
  } catch (const Json::exception&) {
    return false;
  }
}

}  // namespace eng::detail
