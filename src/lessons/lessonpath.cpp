/*
 * Builds a lesson's relative path: 3 gives "dersler/3.txt".
 */
#include "lessons/lessonpath.h"

std::string lessons::LessonPath(int n) {
    return "dersler/" + std::to_string(n) + ".txt";
}
