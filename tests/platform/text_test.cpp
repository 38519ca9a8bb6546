// The text seam: the translator binding, the patterns translated texts are
// built from, and reading UTF-8.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/translation.h"
#include "platform/utf8.h"

namespace zandivar {
namespace {

std::vector<char32_t> CodePoints(std::string_view s) {
  std::vector<char32_t> out;
  for (size_t i = 0; i < s.size();) out.push_back(NextCodePoint(s, i));
  return out;
}

TEST(Utf8, EachCharacterOrEachBadByteIsOneCodePoint) {
  constexpr char32_t bad = kReplacementCharacter;
  const struct {
    const char* Text;
    std::vector<char32_t> Want;
  } cases[] = {
      {"A\xc3\xa9\xe2\x82\xac", {'A', 0xE9, 0x20AC}},  // A, e acute, euro sign
      {"\xf0\x9f\x82\xa1", {0x1F0A1}},                 // four bytes
      {"\xc0\xaf", {bad, bad}},                        // overlong: two bad bytes
      {"\xe0\x80\xaf", {bad, bad, bad}},               // overlong in three bytes
      {"\xed\xa0\x80", {bad, bad, bad}},               // a surrogate
      {"\xf4\x90\x80\x80", {bad, bad, bad, bad}},      // past U+10FFFF
      {"\xc3"
       "A",
       {bad, 'A'}},              // a sequence cut short
      {"\xe2\x82", {bad, bad}},  // cut short at the end
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CodePoints(c.Text), c.Want) << testing::PrintToString(c.Text);
    EXPECT_EQ(CodePointCount(c.Text), c.Want.size());
  }
}

TEST(Format, PartsGoWhereThePatternSays) {
  const struct {
    const char* Pattern;
    std::vector<std::string> Args;
    const char* Want;
  } cases[] = {
      {"%d of up to %d selected", {"3", "13"}, "3 of up to 13 selected"},
      {"%2$s names %1$s", {"trumps", "Mary"}, "Mary names trumps"},
      {"%1$s and %1$s", {"one"}, "one and one"},
      {"100%% sure, 100%", {}, "100% sure, 100%"},
      {"%x %5 %0$s %s", {"a"}, "%x %5 %0$s a"},  // not directives of ours: kept
      {"%s and %s", {"a"}, "a and "},            // an argument short: empty
      {"%3$s.", {"a", "b"}, "."},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatText(c.Pattern, c.Args), c.Want) << c.Pattern;
  EXPECT_EQ(Format("Deal %d of 12, %s", 5, "trumps: hearts"), "Deal 5 of 12, trumps: hearts");
}

TEST(Translation, EnglishUnboundAndTheCatalogueOnceBound) {
  EXPECT_STREQ(Tr("Dealing"), "Dealing");
  EXPECT_STREQ(TrN("Select up to %d card", "Select up to %d cards", 1), "Select up to %d card");
  EXPECT_STREQ(TrN("Select up to %d card", "Select up to %d cards", 0), "Select up to %d cards");

  static int lookups = 0;
  static const Translator upper{
      [](const char*) {
        ++lookups;
        return "GIVEN";
      },
      [](const char*, const char*, unsigned long n) { return n == 1 ? "ONE" : "MANY"; }};
  SetTranslator(&upper);
  EXPECT_STREQ(Tr("Dealing"), "GIVEN");
  EXPECT_EQ(Tr(std::string("Dealing")), "GIVEN");
  EXPECT_STREQ(TrN("a", "b", -1), "ONE");
  // The empty text is not looked up: gettext would answer with its header.
  EXPECT_STREQ(Tr(""), "");
  EXPECT_EQ(lookups, 2);
  SetTranslator(nullptr);
  EXPECT_STREQ(Tr("Dealing"), "Dealing");
}

// The catalogue's language comes from its header (gettext's answer to "").
TEST(Translation, TheCatalogueNamesItsLanguageAndItsPictures) {
  EXPECT_EQ(TextLanguage(), "");
  static const char* header = "";
  static const Translator catalogue{
      [](const char* msgid) { return *msgid ? msgid : header; },
      [](const char* singular, const char*, unsigned long) { return singular; }};
  SetTranslator(&catalogue);
  const struct {
    const char* Header;
    const char* Want;
  } cases[] = {{"", ""},
               {"Project-Id-Version: Zandivar 1.0.0\nLanguage: de\nMIME-Version: 1.0\n", "de"},
               {"Language: fr", "fr"},
               {"Language-Team: German\nLanguage:\n", ""}};
  for (const auto& c : cases) {
    header = c.Header;
    EXPECT_EQ(TextLanguage(), c.Want) << c.Header;
  }
  SetTranslator(nullptr);

  EXPECT_EQ(LanguageVariant("Scorepage_800x600.bmp", "de"), "Scorepage_800x600-de.bmp");
  EXPECT_EQ(LanguageVariant("banner.png", ""), "banner.png");
  EXPECT_EQ(LanguageVariant("README", "fr"), "README-fr");
}

}  // namespace
}  // namespace zandivar
