// Escaping and forms: what the servers receive, byte for byte.
#include <gtest/gtest.h>

#include "engine/web/UrlEscape.h"
#include "engine/web/WebForm.h"
#include "engine/web/WebRequests.h"

namespace eng::test {
namespace {

// One input with the spelling each escaper must give it. The two differ only for three characters:
// a form turns a space into + and keeps *, while percentEscape gives %20 and %2A; only the form
// escapes ~, as %7E.
struct EscapeCase {
  // Ends at its first NUL, so a text holding one can't be a row here and is checked after the
  // loop.
  const char* text;
  const char* form;     // formEscape
  const char* percent;  // percentEscape
};

TEST(UrlEscape, FormEscapeAsABrowserAndPercentEscapeForAddresses) {
  const EscapeCase cases[] = {
      {"", "", ""},
      {"Orc42", "Orc42", "Orc42"},
      {"a b", "a+b", "a%20b"},
      {"*-._", "*-._", "%2A-._"},
      {"~", "%7E", "~"},
      {"+&=%", "%2B%26%3D%25", "%2B%26%3D%25"},
      {"a/b?c#d", "a%2Fb%3Fc%23d", "a%2Fb%3Fc%23d"},
      {"Orc's Camp!", "Orc%27s+Camp%21", "Orc%27s%20Camp%21"},
      {"\r\n\t", "%0D%0A%09", "%0D%0A%09"},
      {"\xC3\xA9t\xC3\xA9", "%C3%A9t%C3%A9", "%C3%A9t%C3%A9"},  // UTF-8 bytes, upper-case hex
      {"\xD0\x96", "%D0%96", "%D0%96"},
      {"\x7F\xFF", "%7F%FF", "%7F%FF"},
  };
  for (const EscapeCase& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(formEscape(c.text), c.form);
    EXPECT_EQ(percentEscape(c.text), c.percent);
  }
  // A NUL inside the text is a byte like any other.
  EXPECT_EQ(formEscape(std::string_view("a\0b", 3)), "a%00b");
}

TEST(WebForm, FieldsKeepTheirOrderAndRepeats) {
  WebForm form;
  form.add("localid", "").add("action", "score").add("score", int64_t{-12}).add("coin", 0);
  form.add("devicemodel", "Orc PC & co").add("action", "again");
  // An empty value still leaves its name and the = sign, numbers are written in decimal with their
  // sign, and the second action is appended rather than replacing the first.
  EXPECT_EQ(form.encoded(),
            "localid=&action=score&score=-12&coin=0&devicemodel=Orc+PC+%26+co&action=again");
  ASSERT_EQ(form.fields().size(), 6u);
  EXPECT_EQ(form.fields()[4].second, "Orc PC & co");  // kept unescaped
  EXPECT_EQ(WebForm().encoded(), "");
  EXPECT_EQ(WebForm().add("a b", "c").encoded(), "a+b=c");  // names are escaped too
}

TEST(WebRequests, AnEmptyBaseAddressSwitchesTheServerOff) {
  const char* path = "/vaskor/manageGame.php?tick=7";
  EXPECT_EQ(WebRequests::endpoint("", path), std::nullopt);
  // Blanks alone count as empty, because the base is trimmed before it is judged.
  EXPECT_EQ(WebRequests::endpoint("  \t", path), std::nullopt);
  EXPECT_EQ(WebRequests::endpoint("https://games.example", path),
            "https://games.example/vaskor/manageGame.php?tick=7");
  // The trailing slash of the base goes, since the path brings its own; keeping both would give
  // //vaskor.
  EXPECT_EQ(WebRequests::endpoint(" https://games.example/ ", path),
            "https://games.example/vaskor/manageGame.php?tick=7");
  // A path in the base stays in front, and the odd ?& of the query passes through unchanged.
  EXPECT_EQ(WebRequests::endpoint("http://stats.example/v2", "/Vaskor/playVaskor.php?&tick=99"),
            "http://stats.example/v2/Vaskor/playVaskor.php?&tick=99");
}

}  // namespace
}  // namespace eng::test
