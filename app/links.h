#pragma once
// Outbound addresses, set when the game is built (see the README); these defaults are
// placeholders of our own.

namespace drav::links {

constexpr const char* kPosts = DRAV_URL_POSTS;
constexpr const char* kPage = DRAV_URL_PAGE;
constexpr const char* kPhotos = DRAV_URL_PHOTOS;
constexpr const char* kNewsletter = DRAV_URL_NEWSLETTER;
constexpr const char* kStreamMusic = DRAV_URL_STREAM_MUSIC;
constexpr const char* kBuyMusic = DRAV_URL_BUY_MUSIC;
constexpr const char* kCatalogue[] = {DRAV_URL_CATALOGUE_ANDROID, DRAV_URL_CATALOGUE_IOS,
                                      DRAV_URL_CATALOGUE_AMAZON};
constexpr const char* kSiblingGame[] = {DRAV_URL_SIBLING_ANDROID, DRAV_URL_SIBLING_IOS,
                                        DRAV_URL_CATALOGUE_AMAZON};
constexpr const char* kPrivacy = DRAV_URL_PRIVACY;

}  // namespace drav::links
