// Test support for the engine fixtures.
