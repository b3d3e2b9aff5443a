# SPDX-FileCopyrightText: 2026 Tessaro
# SPDX-License-Identifier: Apache-2.0

# Read by project() after the compiler's defaults and before the cache is written
# (CMAKE_USER_MAKE_RULES_OVERRIDE): Release is -O2 like RelWithDebInfo, only without debug
# information. CMake's -O3 measured within this machine's noise of -O2 on the receive path and
# costs compile time on small machines. Flags given on the command line still win.
set(CMAKE_CXX_FLAGS_RELEASE_INIT "-O2 -DNDEBUG")
