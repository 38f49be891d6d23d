#pragma once

/// Expands to `macro(context, argument)` for each argument, up to 80 of them.
#define HALVEK_FOR_EACH(macro, context, ...) HALVEK_RESCAN64(HALVEK_EACH(macro, context, __VA_ARGS__))

#define HALVEK_EACH(macro, context, first, ...) \
    macro(context, first) __VA_OPT__(HALVEK_EACH_AGAIN HALVEK_PARENTHESES(macro, context, __VA_ARGS__))
#define HALVEK_EACH_AGAIN() HALVEK_EACH
#define HALVEK_PARENTHESES ()
#define HALVEK_RESCAN64(...) HALVEK_RESCAN16(HALVEK_RESCAN16(HALVEK_RESCAN16(HALVEK_RESCAN16(__VA_ARGS__))))
#define HALVEK_RESCAN16(...) HALVEK_RESCAN4(HALVEK_RESCAN4(HALVEK_RESCAN4(HALVEK_RESCAN4(__VA_ARGS__))))
#define HALVEK_RESCAN4(...) HALVEK_RESCAN(HALVEK_RESCAN(HALVEK_RESCAN(HALVEK_RESCAN(__VA_ARGS__))))
#define HALVEK_RESCAN(...) __VA_ARGS__
