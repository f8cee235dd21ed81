#!/usr/bin/env python3
"""Instructions per call of the named functions in a callgrind output file.

On a machine shared with other builds wall time is noisy; instruction counts
are not. Prints, for each function whose name contains one of the given
texts, its calls and its inclusive instructions per call.

    bench/callgrind_per_call.py callgrind.out 'Runtime::Step' 'DrawScenes'
"""
import re
import sys


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    names, calls, cost = {}, {}, {}
    callee, pending = None, None
    with open(sys.argv[1], encoding="utf-8", errors="replace") as data:
        for line in data:
            match = re.match(r"^(c?fn)=\((\d+)\)(?: (.*))?$", line.rstrip("\n"))
            if match:
                kind, ident, name = match.groups()
                if name:
                    names[ident] = name
                if kind == "cfn":
                    callee = ident
                continue
            match = re.match(r"^calls=(\d+)", line)
            if match:
                pending = int(match.group(1))
                continue
            if pending is not None:
                fields = line.split()
                if len(fields) >= 2 and fields[1].isdigit():
                    calls[callee] = calls.get(callee, 0) + pending
                    cost[callee] = cost.get(callee, 0) + int(fields[1])
                pending = None
    for wanted in sys.argv[2:]:
        for ident, name in names.items():
            if wanted in name and calls.get(ident):
                n = calls[ident]
                print(f"{name[:70]:70s} {n:8d} calls {cost[ident] // n:12d} Ir/call")


if __name__ == "__main__":
    main()
