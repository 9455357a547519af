#pragma once
// Every JSON document the game reads (content, sounds, the stored settings) goes through here.
// The library's own parse() also carries a second copy of the parser for a filtering callback
// that nothing here uses; reading through the plain document builder keeps the browser's download
// to one copy. Same results as parse(): a syntax error throws parse_error, or, with
// `allowExceptions` false, the document reads as discarded.

#include <nlohmann/json.hpp>
#include <string>

namespace drav {

using Json = nlohmann::ordered_json;

inline Json readJson(const std::string& text, bool allowExceptions, bool ignoreComments) {
  Json result;
  nlohmann::detail::json_sax_dom_parser<Json> builder(result, allowExceptions);
  if (!Json::sax_parse(text, &builder, Json::input_format_t::json, /*strict=*/true, ignoreComments))
    result = Json(Json::value_t::discarded);
  return result;
}

}  // namespace drav
