// The addresses the windows link to. They are settings of this build, not
// anyone's real details: replace them here for a release.
#pragma once

namespace tavli::links {

// The About window: two mail addresses for feedback and the maker's home page.
inline constexpr const char* kFirstContact = "mailto:velisa@example.org";
inline constexpr const char* kSecondContact = "mailto:tavli@example.org";
inline constexpr const char* kHomePage = "https://example.org/tavli";
// The start page's two friendly sites (texts 190 and 191 name them).
inline constexpr const char* kFirstFriendSite = "https://example.org/tavli/friends/portes";
inline constexpr const char* kSecondFriendSite = "https://example.org/tavli/friends/coffee";

}  // namespace tavli::links
