// Dispatcher tests.
