"""English-only word rules that use WordNet: board words must be words WordNet
knows (or closed-class words it leaves out), and names are kept off the board."""

# Closed-class words: WordNet lists only nouns, verbs, adjectives and adverbs.
FUNCTION_WORDS = set("""
the and for that this with you not are from your all have new more was but had his her
she him they them their our ours out who how what when where why which whom whose
can could would should shall will may might must into onto upon over under about above
below after before than then there here these those its any some each every both few
many much most such own same other another nor yet too very also just only even ever
never again once off per via all one two three four five six seven eight nine ten none
our yours hers theirs mine myself yourself himself herself itself ourselves themselves
his its does did done doing has having been being were was are isn arent wasn
against among around behind beside besides between beyond during except inside near
since through toward towards until unless while within without whether though although
because either neither nobody nothing someone something anyone anything everyone
everything somebody anybody everybody somewhere anywhere everywhere nowhere whoever
whatever whenever wherever however whichever let lets yes
""".split())


def board_ok(word, wordnet, proper_forms):
    """`word` lower-case; `proper_forms`: words the word list also spells capitalised."""
    if word in FUNCTION_WORDS:
        return True
    if not wordnet.knows(word):
        return False
    # A word that is also a name (Tony, Troy, Est) needs a sense seen in real text.
    if word in proper_forms and wordnet.tagged_count(word) == 0:
        return False
    return True


def bonus_ok(word, wordnet):
    from .sources import ENGLISH_STOP
    return word not in ENGLISH_STOP and (word in FUNCTION_WORDS or wordnet.knows(word))
