"""The data build. docs/data-formats.md describes its sources."""
