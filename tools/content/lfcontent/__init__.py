"""Letterfall content pipeline: builds the shipped level, chapter, bonus-word,
meaning, interface-text and configuration resources from public word data."""
