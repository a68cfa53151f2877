#!/bin/sh
# Installs the Debian packages the build needs, only those that are missing.
set -eu
PACKAGES="cmake ninja-build g++ make pkg-config sqlite3 libsqlite3-dev libsqlitecpp-dev nlohmann-json3-dev
libcurl4-openssl-dev libcpp-httplib-dev libboost-dev libpugixml-dev libpng-dev libjpeg62-turbo-dev
libhowardhinnant-date-dev libglm-dev libfmt-dev libcli11-dev libssl-dev libgtest-dev libgmock-dev
libbenchmark-dev tzdata mold ccache python3"
if [ "${1:-}" = "--fuzz" ]; then
    # llvm puts llvm-symbolizer on the path, which sanitizer reports need for their stacks.
    PACKAGES="$PACKAGES clang libclang-rt-14-dev llvm"
fi
missing=""
for p in $PACKAGES; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $p"
    fi
done
[ -z "$missing" ] && exit 0
if [ "$(id -u)" -ne 0 ]; then
    echo "Missing packages:$missing"
    echo "Run: sudo apt-get update && sudo apt-get install -y$missing"
    exit 1
fi
export DEBIAN_FRONTEND=noninteractive
apt-get update
apt-get install -y $missing
