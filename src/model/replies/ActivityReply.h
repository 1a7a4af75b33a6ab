#pragma once

class Reply;

/// The answers to "loadact" and "act", whose scripts read the rest: the activity that they are of, and for a claim
/// the section claimed.
struct ActivityReply {
    /// A success cut before its list, or inside its records, reads as a network failure.
    int code = 0;
    int activity = 0;
    /// The reply names a section, whatever its code.
    bool namesSection = false;
    int section = 0;
    /// A success that names its section and came whole.
    bool claimed = false;

    static ActivityReply read(const Reply& reply);
};
