"""The test targets of a configured build folder, from CMake's file API and ctest's listing.

  test_targets.py BUILD          the programs that tests run, one a line
  test_targets.py BUILD TARGET   the numbers of TARGET's tests, comma-separated

BUILD holds tests.json (ctest -N --show-only=json-v1) and the file API's codemodel reply.
"""
import glob
import json
import os
import sys

build = sys.argv[1]
wanted = sys.argv[2] if len(sys.argv) > 2 else None
reply = os.path.join(build, ".cmake/api/v1/reply")
index = json.load(open(sorted(glob.glob(os.path.join(reply, "index-*.json")))[-1]))
model = json.load(open(os.path.join(reply, index["reply"]["codemodel-v2"]["jsonFile"])))

programs = {}
for target in model["configurations"][0]["targets"]:
    detail = json.load(open(os.path.join(reply, target["jsonFile"])))
    if detail["type"] == "EXECUTABLE":
        for artifact in detail.get("artifacts", []):
            programs[os.path.normpath(os.path.join(build, artifact["path"]))] = detail["name"]

targets, numbers = set(), []
for number, test in enumerate(json.load(open(os.path.join(build, "tests.json")))["tests"], 1):
    if test["name"].endswith("_NOT_BUILT"):
        targets.add(test["name"][: -len("_NOT_BUILT")])
    for word in test.get("command") or []:
        name = programs.get(os.path.normpath(word))
        if name:
            targets.add(name)
            if name == wanted:
                numbers.append(str(number))
            break

print(",".join(numbers) if wanted else "\n".join(sorted(targets)))
