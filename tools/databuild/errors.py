"""The one exception that the build shows without a traceback."""

from contextlib import contextmanager


class DataError(Exception):
    """A mistake in a source file."""


@contextmanager
def located(where):
    """Puts `where` in front of every error that malformed source data causes inside the block."""
    try:
        yield
    except DataError as error:
        raise DataError(f"{where}: {error}") from None
    except (TypeError, ValueError, KeyError, IndexError, AttributeError) as error:
        raise DataError(f"{where}: {type(error).__name__}: {error}") from error


class Names:
    """Remembers where each name was defined, so that a second definition is reported with both places."""

    def __init__(self, kind):
        self._kind = kind
        self._origins = {}

    def claim(self, name, origin):
        if name in self._origins:
            raise DataError(f"duplicate {self._kind} '{name}': in {self._origins[name]} and in {origin}")
        self._origins[name] = origin
