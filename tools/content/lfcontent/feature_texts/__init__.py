"""Interface texts of one feature each (daily, clue mode, dictionary, store,
guides, ...), kept apart from the core texts so that features can be added
without touching each other's tables.

A module here defines GROUP (the JSON file name under "Localization/<Language>/")
and TEXTS: {language code: {key: text}} with every language of LANGUAGES and the
same keys in each. {0} placeholders and rich-text tags survive translation."""

import importlib
import pkgutil


def groups():
    """[(group name, {code: {key: text}})] in module-name order."""
    out = []
    for info in sorted(pkgutil.iter_modules(__path__), key=lambda m: m.name):
        mod = importlib.import_module(f"{__name__}.{info.name}")
        out.append((mod.GROUP, mod.TEXTS))
    return out


def table(texts, code):
    english = texts["en"]
    values = texts.get(code)
    if values is None:
        raise ValueError(f"{code}: no texts")
    missing = [k for k in english if k not in values]
    if missing:
        raise ValueError(f"{code}: no text for {', '.join(missing)}")
    return {k: values[k] for k in english}
