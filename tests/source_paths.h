#pragma once
// Where the tests find the game's content, the solving scripts, their data and the game's own
// executable. Every test file reads them through these names, which stand for variables of
// source_paths.cpp: only that one small file is compiled with the absolute paths of this clone,
// so the compiler cache serves every other test file to a clone in another folder as well.
// The build puts this header in front of each test file.

namespace drav_source_paths {

extern const char* const contentDir;
extern const char* const solutionsDir;
extern const char* const testData;
extern const char* const gameExecutable;

}  // namespace drav_source_paths

#define DRAV_CONTENT_DIR (::drav_source_paths::contentDir)
#define DRAV_SOLUTIONS_DIR (::drav_source_paths::solutionsDir)
#define DRAV_TEST_DATA (::drav_source_paths::testData)
#define DRAV_GAME_EXECUTABLE (::drav_source_paths::gameExecutable)
