"""English-only word rules that use WordNet: board words must be words
WordNet knows in lower case (or closed-class words it leaves out), and names,
abbreviations and unit symbols stay off."""

# Closed-class words: WordNet lists only nouns, verbs, adjectives and adverbs.
FUNCTION_WORDS = set("""
the and for that this with you not are from your all have new more was but had his her
she him they them their our ours out who how what when where why which whom whose
can could would should shall will may might must into onto upon over under about above
below after before than then there here these those its any some each every both few
many much most such own same other another nor yet too very also just only even ever
never again once off per via all one two three four five six seven eight nine ten none
our yours hers theirs mine myself yourself himself herself itself ourselves themselves
his its does did done doing has having been being were was are
against among around behind beside besides between beyond during except inside near
since through toward towards until unless while within without whether though although
because either neither nobody nothing someone something anyone anything everyone
everything somebody anybody everybody somewhere anywhere everywhere nowhere whoever
whatever whenever wherever however whichever let lets yes
""".split())


def ordinary(word, wordnet, short_bases=False):
    """`word` (lower case) is a word WordNet has in lower case, itself or as a form
    of a base of three letters or more (INS is no form of IN; `short_bases`: of any
    base, so WENT and GOES are forms of GO), or a closed-class word."""
    if word in FUNCTION_WORDS:
        return True
    for pos in ("n", "v", "a", "r"):
        for base in wordnet.base_forms(word, pos):
            if (base == word or short_bases or len(base) >= 3) and wordnet.senses(base, pos):
                return True
    return False


def board_ok(word, wordnet, proper_forms):
    """`word` lower-case; `proper_forms`: words the word list also spells capitalised."""
    if not ordinary(word, wordnet):
        return False
    # A word that is also a name (Tony, Troy, Est) needs a sense seen in real text.
    if word in proper_forms and word not in FUNCTION_WORDS and wordnet.tagged_count(word) == 0:
        return False
    return True


def bonus_ok(word, wordnet):
    """A word of the spelling dictionary (lower case) that may be a bonus word: the
    dictionary also holds short abbreviations in lower case (rte, ert, str), so a
    word of four letters or fewer needs WordNet to know it or one of its bases."""
    return len(word) >= 5 or ordinary(word, wordnet, short_bases=True)
