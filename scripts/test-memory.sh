#!/bin/bash
# Writes a ctest resource file that offers the machine's available memory (or what its control
# group's limit leaves, if less), in tenths of a gigabyte, as the "memory" resource the test entries
# ask for (cmake/TestCosts.cmake), so that ctest starts an entry only while the memory it needs is
# free. 85 % of it is offered, never less than the largest entry needs, so every entry can run, one
# at a time if it must.
# Usage: scripts/test-memory.sh FILE
set -eu
out="$1"
floor=30
kb=$(awk '/^MemAvailable:/ {print $2}' /proc/meminfo 2>/dev/null || true)
# A memory limit on this process's control group, less what the group already uses, can be lower.
if [ -r /sys/fs/cgroup/memory.max ] && [ -r /sys/fs/cgroup/memory.current ]; then
    limit=$(cat /sys/fs/cgroup/memory.max)
    used=$(cat /sys/fs/cgroup/memory.current)
    if [[ "$limit" =~ ^[0-9]+$ && "$used" =~ ^[0-9]+$ ]]; then
        group_kb=$(( (limit - used) / 1024 ))
        if [ -z "$kb" ] || [ "$group_kb" -lt "$kb" ]; then kb=$group_kb; fi
    fi
fi
tenths=$(( ${kb:-0} * 85 / 100 / 104858 ))
[ "$tenths" -ge "$floor" ] || tenths=$floor
mkdir -p "$(dirname "$out")"
cat > "$out" <<JSON
{
  "version": {"major": 1, "minor": 0},
  "local": [{"memory": [{"id": "0", "slots": $tenths}]}]
}
JSON
echo "ctest may hold $tenths tenths of a gigabyte of test memory at once"
