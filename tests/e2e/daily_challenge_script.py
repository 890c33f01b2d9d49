"""Writes the day-1 script: the template with @LEVEL@, @COINS@ and @WORDS@
(one swipe per board word, then a wait) filled in from the probe's dump, the
level list and a bonus word the level accepts. Usage:
daily_challenge_script.py LETTERFALL ASSETS PROBE_JSON TEMPLATE > SCRIPT"""
import itertools
import json
import subprocess
import sys

letterfall, assets, probe, template = sys.argv[1:5]
dump = json.load(open(probe))
order = dump["level"]
coins = int(dump["coins"])
levels = subprocess.run([letterfall, "content", "levels", "--lang", "en", "--resources", assets],
                        check=True, capture_output=True, text=True).stdout.splitlines()
level = next(json.loads(line) for line in levels if json.loads(line)["order"] == order)
words = [item["puzzle"] for item in level["PuzzleItems"]]
letters = list(level["words"].upper())
candidates = sorted({"".join(p) for n in (3, 4) for p in itertools.permutations(letters, n)} -
                    set(words))
answers = subprocess.run([letterfall, "content", "match", "--lang", "en", "--level", str(order),
                          "--resources", assets] + candidates,
                         check=True, capture_output=True, text=True).stdout.split("\n")
bonus = next(line.split()[0] for line in answers if line.endswith(" bonus"))
swipes = "\n".join(f"swipe {w}\nframes 70" for w in words)
text = open(template).read()
text = text.replace("@LEVEL@", str(order)).replace("@COINS@", str(coins))
text = text.replace("@BONUS@", bonus).replace("@WORDS@", swipes)
sys.stdout.write(text)
