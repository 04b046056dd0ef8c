// The addresses the windows link to, all in this one place. The web links
// lead to neutral pages about the game: the encyclopedia's articles on tavli
// (in Greek and in English) and on backgammon. The mail addresses are
// placeholders of the reserved example.org domain: a release puts its own
// here.
#pragma once

namespace tavli::links {

// The About window: two mail addresses for feedback and the "home page" (its
// caption says Greek only): the Greek article on tavli, "Τάβλι".
inline constexpr const char* kFirstContact = "mailto:velisa@example.org";
inline constexpr const char* kSecondContact = "mailto:tavli@example.org";
inline constexpr const char* kHomePage =
    "https://el.wikipedia.org/wiki/%CE%A4%CE%AC%CE%B2%CE%BB%CE%B9";
// The start page's two friendly sites, named by texts 190 ("Tavli rules and
// tips") and 191 ("Backgammon friends").
inline constexpr const char* kFirstFriendSite = "https://en.wikipedia.org/wiki/Tavli";
inline constexpr const char* kSecondFriendSite = "https://en.wikipedia.org/wiki/Backgammon";

}  // namespace tavli::links
