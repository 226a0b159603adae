before «/*prefix
// from the prefix
*/» after
