"""Interface-text resources: "LocalizationConfig" and one folder of JSON text
files per language under "Localization/"."""

import json
import os
import re

from . import feature_texts, names, texts
from .languages import LANGUAGES

PLACEHOLDER = re.compile(r"\{\d+\}|<[^>]*>")


def folders():
    return {lang.code.upper(): lang.name for lang in LANGUAGES}


def files_for(code):
    """group name -> {key: text}. "Texts" holds the interface texts; "Series" the
    series and chapter names (keys: background word, "Chapter_1"…)."""
    series = dict(zip(names.BACKGROUNDS, names.series_names(code)))
    series.update({f"Chapter_{i + 1}": n for i, n in enumerate(names.chapter_names(code))})
    files = {"Texts": texts.table(code), "Series": series}
    for group, table in feature_texts.groups():
        files[group] = feature_texts.table(table, code)
    return files


def write(assets):
    cfg = folders()
    with open(os.path.join(assets, "LocalizationConfig.json"), "w", encoding="utf-8") as f:
        f.write(json.dumps(cfg, ensure_ascii=False, indent=1) + "\n")
    for lang in LANGUAGES:
        folder = os.path.join(assets, "Localization", lang.name)
        os.makedirs(folder, exist_ok=True)
        for group, table in files_for(lang.code).items():
            with open(os.path.join(folder, group + ".json"), "w", encoding="utf-8") as f:
                f.write(json.dumps(table, ensure_ascii=False, indent=1) + "\n")


def check(assets, rep):
    path = os.path.join(assets, "LocalizationConfig.json")
    try:
        with open(path, encoding="utf-8") as f:
            cfg = json.load(f)
    except (OSError, ValueError) as e:
        rep.add("LocalizationConfig", str(e))
        return
    order = [lang.name for lang in LANGUAGES]
    if list(cfg.values()) != order:
        rep.add("LocalizationConfig", "folders are not in language order")
    english = None
    for lang in LANGUAGES:
        folder = os.path.join(assets, "Localization", lang.name)
        merged = {}
        try:
            for name in sorted(os.listdir(folder)):
                with open(os.path.join(folder, name), encoding="utf-8") as f:
                    merged.update(json.load(f))
        except (OSError, ValueError) as e:
            rep.add(f"Localization/{lang.name}", str(e))
            continue
        if english is None:
            english = merged
        for key, text in english.items():
            if key not in merged or not merged[key].strip():
                rep.add(f"Localization/{lang.name}", f"no text for {key}")
            elif sorted(PLACEHOLDER.findall(text)) != sorted(PLACEHOLDER.findall(merged[key])):
                rep.add(f"Localization/{lang.name}", f"{key}: placeholders differ from English")
