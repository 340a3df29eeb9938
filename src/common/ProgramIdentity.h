#pragma once
#include <QString>

// Who the program is: the project's one version number (project() in the
// top CMakeLists.txt) and its application id, the name of its desktop
// entry, icon and AppStream file. CMake writes their definitions.
QString ProgramVersion();
QString ProgramAppId();
