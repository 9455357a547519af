# Outbound links of the info and settings screens, and the store environment
# (1 = Android, 2 = iOS, 3 = Amazon). Placeholders of our own until the real pages exist.
set(DRAV_STORE_ENVIRONMENT 1 CACHE STRING "Store environment: 1 Android, 2 iOS, 3 Amazon")
set(DRAV_LINK_BASE "https://drav.example.org" CACHE STRING "Base address of the placeholder pages")
set(DRAV_LINKS
  POSTS social/posts PAGE social/page PHOTOS social/photos NEWSLETTER newsletter
  STREAM_MUSIC music/stream BUY_MUSIC music/buy
  CATALOGUE_ANDROID store/android/catalogue CATALOGUE_IOS store/ios/catalogue
  CATALOGUE_AMAZON store/amazon/catalogue SIBLING_ANDROID store/android/sibling
  SIBLING_IOS store/ios/sibling PRIVACY privacy)
set(DRAV_LINK_DEFINITIONS "")
while(DRAV_LINKS)
  list(POP_FRONT DRAV_LINKS link_name link_path)
  set(DRAV_URL_${link_name} "${DRAV_LINK_BASE}/${link_path}" CACHE STRING "Address opened by the ${link_name} link")
  list(APPEND DRAV_LINK_DEFINITIONS "DRAV_URL_${link_name}=\"${DRAV_URL_${link_name}}\"")
endwhile()
