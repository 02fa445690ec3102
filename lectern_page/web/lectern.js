// The pages' script.
