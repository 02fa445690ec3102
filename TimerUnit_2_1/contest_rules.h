#pragma once

// How the meeting judges a time. Under club rules a time past the maximum plus the grace is
// overtime, and the speaker view and the lectern page flash red until Stop. Under contest rules
// there is no overtime signal, and a time qualifies when it lies within the range widened by the
// grace on both sides; a role marked "no grace below" must reach the minimum itself.
struct MeetingRules {
    static constexpr int defaultGraceSeconds = 30;
    static constexpr int maxGraceSeconds = 120;

    bool contest = false;
    int graceSeconds = defaultGraceSeconds;

    friend bool operator==(const MeetingRules&, const MeetingRules&) = default;
};

// Whether a time of `seconds` qualifies under contest rules for a range of minSeconds to
// maxSeconds: at least minSeconds less the grace (minSeconds itself with noGraceBelow) and at most
// maxSeconds plus the grace. Both bounds count as inside.
bool qualifies(int seconds, int minSeconds, int maxSeconds, int graceSeconds, bool noGraceBelow);

// Whether the speaker is in overtime under club rules: elapsed at least maxSeconds plus the grace.
bool isOvertime(int elapsedSeconds, int maxSeconds, int graceSeconds);
