// The Tarneeb 41 rules dialog.
