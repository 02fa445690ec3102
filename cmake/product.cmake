# What the program says it is, in one place: the name, publisher, copyright and version that the
# Windows program's version resource, its setup and uninstaller, and the program itself give. The
# version is the project's own (project() in the top CMakeLists.txt).
set(LECTERNLAMP_PRODUCT_NAME "Lecternlamp")
set(LECTERNLAMP_PRODUCT_DESCRIPTION "Lecternlamp speech timer")
set(LECTERNLAMP_PUBLISHER "Tobias Wrenfield")
set(LECTERNLAMP_COPYRIGHT_YEARS "2004-2011")
set(LECTERNLAMP_HOMEPAGE "https://lecternlamp.example.org/")
# The named mutex a running program holds on Windows, so that its setup and uninstaller can tell
# it runs before they replace files Windows keeps locked: the session's own, and the "Global\"
# one that programs in other users' sessions hold as well.
set(LECTERNLAMP_RUNNING_MUTEX "org.example.lecternlamp.running")
