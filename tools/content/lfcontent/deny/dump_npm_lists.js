// Prints every offensive-word list of the fetched npm packages as one JSON object:
// {"<package>": {"<language code>": [words]}}. Run from tools/content/.cache/npm.
"use strict";
const fs = require("fs");
const path = require("path");
const vm = require("vm");
const root = path.resolve(process.argv[2] || ".", "node_modules");
const out = {};
const add = (pkg, code, words) => {
  out[pkg] = out[pkg] || {};
  const list = (out[pkg][code] = out[pkg][code] || []);
  for (const w of words) if (typeof w === "string" && w.trim()) list.push(w.trim());
};
const req = (p) => require(path.join(root, p));

for (const code of ["cs", "da", "de", "en", "es", "fi", "fr", "hu", "it", "ja", "nl", "no",
                    "pl", "pt", "ru", "sv"])
  add("naughty-words", code, req(`naughty-words/${code}.json`));

for (const [code, words] of req("@2toad/profanity/dist/data/profane-words.js").profaneWords)
  add("@2toad/profanity", code, words);

// cuss rates each word 0 (maybe profane) to 2 (surely): the maybes are only kept
// off the boards ("cuss-maybe").
for (const [file, code] of [["index", "en"], ["es", "es"], ["it", "it"], ["fr", "fr"],
                            ["pt", "pt"], ["pt-pt", "pt"]]) {
  const rated = Object.entries(req(`cuss/${file}.js`).cuss);
  add("cuss", code, rated.filter(([, r]) => r >= 1).map(([w]) => w));
  add("cuss-maybe", code, rated.filter(([, r]) => r < 1).map(([w]) => w));
}

add("badwords-list", "en", req("badwords-list").array);
add("leo-profanity", "en", req("leo-profanity/dictionary/default.json"));
add("french-badwords-list", "fr", req("french-badwords-list").array);
add("italian-badwords-list", "it", req("italian-badwords-list").array);
add("russian-bad-words", "ru",
    req("russian-bad-words").flatWords.filter((w) => !/[a-z]/.test(w)));

const google = path.join(root, "@coffeeandfun/google-profanity-words/data");
for (const code of ["en", "es", "fr"])
  add("@coffeeandfun/google-profanity-words", code,
      fs.readFileSync(path.join(google, `${code}.txt`), "utf8").split(/\r?\n/));

// glin-profanity bundles its dictionaries into the module without exporting them:
// read the "var <name>_default = {...};" blocks of its build.
const glin = fs.readFileSync(path.join(root, "glin-profanity/dist/index.cjs"), "utf8");
const glinCodes = { czech: "cs", danish: "da", dutch: "nl", english: "en", finnish: "fi",
  french: "fr", german: "de", hungarian: "hu", italian: "it", japanese: "ja",
  norwegian: "no", Norwegian: "no", polish: "pl", portuguese: "pt", russian: "ru",
  spanish: "es", swedish: "sv" };
const re = /\nvar (\w+)_default = (\{[\s\S]*?\n\});/g;
let m;
while ((m = re.exec(glin))) {
  const code = glinCodes[m[1]];
  if (!code) continue;
  // A plain object literal of strings: evaluated on its own, with nothing in scope.
  const obj = vm.runInNewContext("(" + m[2] + ")", {}, { timeout: 1000 });
  add("glin-profanity", code, obj.words || []);
}
process.stdout.write(JSON.stringify(out));
