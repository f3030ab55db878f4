// Kingdom choice tests.
