# The tests of the settings core, which need nothing but the core: they run
# here and, built for Windows, under Wine (scripts/test-windows-core).
set(LANYX_SETTINGS_CORE_TESTS ini_integer_test profile_text_test text_encoding_test)
