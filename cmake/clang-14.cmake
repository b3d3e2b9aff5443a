# SPDX-FileCopyrightText: 2026 Tessaro
# SPDX-License-Identifier: Apache-2.0

# The clang build (scripts/build-clang.sh), the sanitizer build (scripts/test.sh --sanitize)
# and the fuzz targets (scripts/fuzz.sh): Debian 12's clang 14 with its own linker, which
# links the large sanitizer-instrumented test programs several times faster than GNU ld.
#   cmake -S . -B build-clang -DCMAKE_TOOLCHAIN_FILE=cmake/clang-14.cmake
set(CMAKE_CXX_COMPILER clang++-14)
set(CMAKE_EXE_LINKER_FLAGS_INIT -fuse-ld=lld-14)
set(CMAKE_SHARED_LINKER_FLAGS_INIT -fuse-ld=lld-14)
