/*
 * Turns path macros into constants, which get external linkage only through the included header's
 * extern declarations.
 */
#include "source_paths.h"

namespace drav_source_paths {

const char* const contentDir = DRAV_CONTENT_PATH;
const char* const solutionsDir = DRAV_SOLUTIONS_PATH;
const char* const testData = DRAV_TEST_DATA_PATH;
const char* const gameExecutable = DRAV_GAME_EXECUTABLE_PATH;

}  // namespace drav_source_paths
