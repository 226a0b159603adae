// The part of an Angular-style HTTP client that the generated client methods
// use: post() with URL-encoded parameters, and subscribe() with a callback for
// the answer and one for the error. Both arrive untyped, as the generated
// code reads them (_data.json(), error.json()).
export interface Subscribable {
    subscribe(next: (data: any) => void, error: (error: any) => void): void;
}

export interface HttpClient {
    post(url: string, body: URLSearchParams): Subscribable;
}
