# Sourced by the build scripts: the compiler cache's settings, and the Release build that
# scripts/run.sh starts and scripts/package.sh packages.
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$PWD}
# The precompiled headers are made in the build just before the sources that read them.
export CCACHE_SLOPPINESS=${CCACHE_SLOPPINESS:-pch_defines,time_macros,include_file_mtime,include_file_ctime}

# release_build [cmake --build options...]; TARVO_BENCH=ON builds the benchmarks beside the
# program (they are not packaged).
release_build() {
  cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DTARVO_TESTS=OFF -DTARVO_BENCH="${TARVO_BENCH:-OFF}"
  cmake --build build/release "$@"
}
